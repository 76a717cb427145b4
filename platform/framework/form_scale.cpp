#include "platform/framework/form.h"

namespace qm {

// Left and Top are in the new scale's pixels from here on. A window made on a monitor of another
// resolution than the one it was placed for starts at the start corner measured in the new
// scale; a window that reached such a monitor goes where the platform proposes, snapped with its
// size there against the monitor it is now on. Every picture is drawn again for the new scale.
void TForm::displayScaleChanged(DisplayScale, Point topLeft) {
    Point target = topLeft;
    if (created_) {
        bounds_.left = topLeft.x;
        bounds_.top = topLeft.y;
        target = snapped(topLeft);
    } else {
        const Rect primary = backend().primaryDisplay();
        target = {primary.right() - homeFromCorner_.x, primary.bottom() - homeFromCorner_.y};
    }
    movedUnsettled_ = false;
    correctedFrom_.reset();
    bounds_.left = target.x;
    bounds_.top = target.y;
    backend().moveWindow(target);
    invalidate({0, 0, bounds_.width, bounds_.height});
}

}  // namespace qm
