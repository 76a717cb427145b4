#include "platform/framework/application.h"
#include "platform/framework/form.h"
#include "platform/framework/snap.h"

namespace qm {

void TForm::setLeft(int left) {
    moveTo({left, bounds_.top});
}

void TForm::setTop(int top) {
    moveTo({bounds_.left, top});
}

void TForm::moveTo(Point proposed) {
    if (proposed == topLeft()) return;
    place(created_ ? snapped(proposed) : proposed);
}

// The work area is that of the monitor the window is on before the move.
Point TForm::snapped(Point proposed) const {
    if (!ScreenSnap) return proposed;
    const Rect workArea = backend().workAreaFor(bounds_);
    return snapToWorkArea(proposed, {bounds_.width, bounds_.height}, workArea, SnapBuffer);
}

void TForm::place(Point at) {
    bounds_.left = at.x;
    bounds_.top = at.y;
    if (created_) backend().moveWindow(at);
}

Point TForm::moveProposed(Point proposed) {
    if (!created_ || proposed == topLeft()) return proposed;
    return snapped(proposed);
}

// A move by someone else is snapped once it has settled. Should the platform put the window
// back where it was before the correction, the window stays there: the form never fights it.
// While the window's own drag goes on, a report only tells where the window is: one drag, one
// snap rule, so its end is not snapped a second time against another monitor's work area.
void TForm::windowMoved(Point at, bool settled) {
    if (!created_) return;
    if (!settled) {
        bounds_.left = at.x;
        bounds_.top = at.y;
        if (!ownDrag_) movedUnsettled_ = true;
        return;
    }
    ownDrag_ = false;
    const bool unchanged = at == topLeft() && !movedUnsettled_;
    const bool refused = correctedFrom_ == at;
    movedUnsettled_ = false;
    correctedFrom_.reset();
    if (unchanged) return;
    const Point target = refused ? at : snapped(at);
    bounds_.left = target.x;
    bounds_.top = target.y;
    if (target == at) return;
    correctedFrom_ = at;
    backend().moveWindow(target);
}

bool TForm::onSomeMonitor() const {
    for (const Rect& monitor : backend().monitorBounds())
        if (!intersect(monitor, bounds_).empty()) return true;
    return false;
}

// A window that no monitor shows any more goes back to where it started, measured from the
// corner of the primary display as it is now. Nothing else is clamped.
void TForm::screensChanged() {
    if (!created_ || onSomeMonitor()) return;
    const Rect primary = backend().primaryDisplay();
    movedUnsettled_ = false;
    correctedFrom_.reset();
    place({primary.right() - homeFromCorner_.x, primary.bottom() - homeFromCorner_.y});
}

}  // namespace qm
