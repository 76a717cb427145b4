#include <cstdlib>

#include "widget/form1.h"

namespace qm {

// Where the window manager offers it, it moves the window under a left-button drag itself: a
// move of ours would be measured against a place it has not put the window yet. The press stays
// the widget's, so a double-click is still seen.
void TForm1::img1MouseDown(TObject*, MouseButton Button, ShiftState, int X, int Y) {
    drag_.originX = X;
    drag_.originY = Y;
    drag_.flag = 1;
    handOver_ = {Button == MouseButton::Left ? systemMoveDistance() : std::nullopt, false};
}

void TForm1::img1MouseMove(TObject*, ShiftState Shift, int X, int Y) {
    if (drag_.flag != 1) return;
    if (handOver_.distance) {
        const int travel = std::abs(X - drag_.originX) + std::abs(Y - drag_.originY);
        if (handOver_.done || !(Shift & kLeftButton) || travel < *handOver_.distance) return;
        handOver_.done = true;
        handOver_.missed = !handDragToSystem({drag_.originX, drag_.originY});
        return;
    }
    setTop(Top() + Y - drag_.originY);
    setLeft(Left() + X - drag_.originX);
}

// A drag that ended before it could be handed on moves once, to where it was released: one move
// of ours, with none before it still pending, is measured right.
void TForm1::img1MouseUp(TObject*, MouseButton, ShiftState, int X, int Y) {
    if (drag_.flag == 1 && handOver_.missed) {
        setTop(Top() + Y - drag_.originY);
        setLeft(Left() + X - drag_.originX);
    }
    handOver_.missed = false;
    drag_.flag = 0;
}

}  // namespace qm
