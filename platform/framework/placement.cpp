#include "platform/framework/placement.h"

#include "platform/framework/snap.h"

namespace qm {

void Placement::resize(Size size) {
    bounds_.width = size.width;
    bounds_.height = size.height;
}

void Placement::aboutToCreate() {
    const Rect primary = screens_.primaryDisplay();
    homeFromCorner_ = {primary.right() - bounds_.left, primary.bottom() - bounds_.top};
}

// Measured from the corner of the primary display as it is now.
Point Placement::startCorner() const {
    const Rect primary = screens_.primaryDisplay();
    return {primary.right() - homeFromCorner_.x, primary.bottom() - homeFromCorner_.y};
}

// The work area is that of the monitor the window is on before the move.
Point Placement::snapped(Point proposed) const {
    if (!snaps_) return proposed;
    const Rect workArea = screens_.workAreaFor(bounds_);
    return snapToWorkArea(proposed, {bounds_.width, bounds_.height}, workArea, snapBuffer_);
}

void Placement::set(Point at) {
    bounds_.left = at.x;
    bounds_.top = at.y;
}

void Placement::forgetForeignMove() {
    movedUnsettled_ = false;
    correctedFrom_.reset();
}

std::optional<Point> Placement::ownMove(Point proposed) {
    if (proposed == topLeft()) return std::nullopt;
    const Point target = created_ ? snapped(proposed) : proposed;
    set(target);
    return target;
}

Point Placement::proposed(Point at) const {
    if (!created_ || at == topLeft()) return at;
    return snapped(at);
}

// A drag handed to the window manager outlives the release: its end is the report that settles.
void Placement::buttonsUp() {
    if (mover_ == Mover::Own) mover_ = Mover::Others;
}

// A move by someone else is snapped once it has settled. Should the platform put the window
// back where it was before the correction, the window stays there: the form never fights it.
// While the window's own drag goes on, a report only tells where the window is: one drag, one
// snap rule, so its end is not snapped a second time against another monitor's work area.
std::optional<Point> Placement::reported(Point at, bool settled) {
    if (!created_) return std::nullopt;
    if (!settled) {
        set(at);
        if (mover_ != Mover::Own) movedUnsettled_ = true;
        return std::nullopt;
    }
    mover_ = Mover::Others;
    const bool unchanged = at == topLeft() && !movedUnsettled_;
    const bool refused = correctedFrom_ == at;
    forgetForeignMove();
    if (unchanged) return std::nullopt;
    const Point target = refused ? at : snapped(at);
    set(target);
    if (target == at) return std::nullopt;
    correctedFrom_ = at;
    return target;
}

// A window that no monitor shows any more goes back to where it started. Nothing else is
// clamped.
std::optional<Point> Placement::screensChanged() {
    if (!created_) return std::nullopt;
    for (const Rect& monitor : screens_.monitorBounds())
        if (!intersect(monitor, bounds_).empty()) return std::nullopt;
    forgetForeignMove();
    const Point home = startCorner();
    set(home);
    return home;
}

// A window made on a monitor of another resolution than the one it was placed for starts at the
// start corner measured in the new scale; a window that reached such a monitor goes where the
// platform proposes, snapped with its size there against the monitor it is now on.
Point Placement::scaleChanged(Point at) {
    Point target = startCorner();
    if (created_) {
        set(at);
        target = snapped(at);
    }
    forgetForeignMove();
    set(target);
    return target;
}

}  // namespace qm
