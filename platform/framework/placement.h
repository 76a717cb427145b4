#pragma once

#include <optional>

#include "platform/port/backend.h"
#include "platform/port/geometry.h"

namespace qm {

// Where the window is and who is moving it: the form's own moves, a press and its release, the
// platform's reports of moves (by the window manager, by another program, late news of the
// form's own drag), changes of the monitors and of the display scale. It answers where the
// window is and where it must be moved to; the form makes the move. The snap rule is the form's
// ScreenSnap and SnapBuffer, read at each move; screens are asked of the backend.
class Placement {
  public:
    Placement(Backend& screens, const bool& snaps, const int& snapBuffer)
        : screens_(screens), snaps_(snaps), snapBuffer_(snapBuffer) {}

    const Rect& bounds() const { return bounds_; }
    Point topLeft() const { return {bounds_.left, bounds_.top}; }
    void resize(Size size);
    // The platform window is about to be made: where the window is now is its start position.
    void aboutToCreate();
    // The platform window exists from now on.
    void windowCreated() { created_ = true; }

    // The form moves the window: where it goes, snapped once the window exists; nothing when
    // it is there already.
    std::optional<Point> ownMove(Point proposed);
    // A move the form did not ask for, about to take effect: where the window goes instead.
    Point proposed(Point topLeft) const;

    // A button went down on the window: until the release, reports are late news of the
    // form's own drag. Every button is up again: that drag is over.
    void buttonDown() { mover_ = Mover::Own; }
    void buttonsUp();
    // The window manager moves the window under the pointer from now on, in place of the
    // form's own drag: its moves are someone else's, snapped once when they settle.
    void handedToSystem() { mover_ = Mover::System; }

    // The platform reports the window at `at`; `settled` is false while someone else still
    // moves it. Returns the correction to make, if any.
    std::optional<Point> reported(Point at, bool settled);
    // The monitors changed: where the window must go when no monitor shows it any more.
    std::optional<Point> screensChanged();
    // The window shows at another scale from now on, the platform proposing `at` in its pixels:
    // where it goes.
    Point scaleChanged(Point at);

  private:
    // Who moves the window now: nobody but others (another program, the window manager on its
    // own), the form's drag (which its own snap rule places), or the window manager, to which
    // the form handed a drag.
    enum class Mover { Others, Own, System };

    Point snapped(Point proposed) const;
    Point startCorner() const;
    void set(Point at);
    void forgetForeignMove();

    Backend& screens_;
    const bool& snaps_;
    const int& snapBuffer_;
    Rect bounds_{0, 0, 0, 0};
    bool created_ = false;
    Mover mover_ = Mover::Others;
    // Someone else is moving the window and has not finished.
    bool movedUnsettled_ = false;
    // Where the platform put the window before the last correction of a move by someone else.
    std::optional<Point> correctedFrom_;
    // The start position, measured back from the primary display's bottom-right corner.
    Point homeFromCorner_;
};

}  // namespace qm
