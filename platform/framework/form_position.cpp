/*
 * Puts each move to the placement, which applies the snap rule and may answer with a point to send
 * the window to.
 */
#include "platform/framework/application.h"
#include "platform/framework/form.h"

namespace qm {

void TForm::setLeft(int left) {
    moveTo({left, Top()});
}

void TForm::setTop(int top) {
    moveTo({Left(), top});
}

void TForm::moveTo(Point proposed) {
    moveWindow(placement_.ownMove(proposed));
}

// Before creation the placement has already stored the new position, so only the backend call is
// left out.
void TForm::moveWindow(std::optional<Point> target) {
    if (created_ && target) backend().moveWindow(*target);
}

Point TForm::moveProposed(Point proposed) {
    return placement_.proposed(proposed);
}

void TForm::windowMoved(Point at, bool settled) {
    moveWindow(placement_.reported(at, settled));
}

void TForm::screensChanged() {
    moveWindow(placement_.screensChanged());
}

}  // namespace qm
