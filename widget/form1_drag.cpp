#include "widget/form1.h"

namespace qm {

void TForm1::img1MouseDown(TObject*, MouseButton, ShiftState, int X, int Y) {
    drag_.originX = X;
    drag_.originY = Y;
    drag_.flag = 1;
}

void TForm1::img1MouseMove(TObject*, ShiftState, int X, int Y) {
    if (drag_.flag != 1) return;
    setTop(Top() + Y - drag_.originY);
    setLeft(Left() + X - drag_.originX);
}

void TForm1::img1MouseUp(TObject*, MouseButton, ShiftState, int, int) {
    drag_.flag = 0;
}

}  // namespace qm
