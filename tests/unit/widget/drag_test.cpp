#include <gtest/gtest.h>

#include "widget_fixture.h"

namespace qm {
namespace {

// A pointer on the screen, reported to the window in client coordinates as the platform does:
// relative to where the window is when the event arrives.
class Drag : public WidgetTest {
  protected:
    void SetUp() override {
        backend.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
        start();
        backend.advance(10);
        backend.moves.clear();
    }
    Point client(Point screen) const {
        return {screen.x - backend.windowBounds.left, screen.y - backend.windowBounds.top};
    }
    Point windowAt() const { return {backend.windowBounds.left, backend.windowBounds.top}; }
    void press(Point screen, MouseButton button = MouseButton::Left, ShiftState extra = 0) {
        pointer = screen;
        backend.sink->notify(MouseDown{button, extra, client(screen)});
    }
    void moveTo(Point screen, ShiftState held = 0) {
        pointer = screen;
        backend.sink->notify(MouseMove{held, client(screen)});
    }
    void release(MouseButton button = MouseButton::Left) {
        backend.sink->notify(MouseUp{button, 0, client(pointer)});
    }

    // The uncovered skin of the window at its start position (1572, 877).
    static constexpr Point kSkin{1572 + 200, 877 + 120};
    Point pointer;
};

TEST_F(Drag, ALeftDragKeepsThePressedPointUnderThePointerVerticalMoveFirst) {
    press(kSkin);
    moveTo({kSkin.x + 100, kSkin.y + 50});
    EXPECT_EQ(backend.moves, (std::vector<Point>{{1572, 927}, {1672, 927}}));
    release();
    EXPECT_EQ(form->drag().flag, 0);
    moveTo({kSkin.x + 300, kSkin.y});
    EXPECT_EQ(windowAt(), (Point{1672, 927}));
}

TEST_F(Drag, AfterAMoveBySomeoneElseADragStartsFromWhereTheWindowIs) {
    backend.moveByOthers({400, 300});
    EXPECT_EQ((Point{form->Left(), form->Top()}), (Point{400, 300}));
    press({400 + 200, 300 + 120});
    moveTo({400 + 200 + 100, 300 + 120 + 50});
    release();
    EXPECT_EQ(windowAt(), (Point{500, 350}));
}

TEST_F(Drag, APressAndReleaseWithoutMovementMovesNothing) {
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        press(kSkin, button);
        EXPECT_EQ(form->drag().flag, 1);
        release(button);
        EXPECT_EQ(form->drag().flag, 0);
    }
    EXPECT_TRUE(backend.moves.empty());
}

TEST_F(Drag, PressesOnLabelsTheAboutPictureTheBarAndTheFrameStartNoDrag) {
    const Point origin = windowAt();
    const Point notSkin[] = {{30, 60}, {280, 80}, {100, 30}, {3, 3}, {325, 140}};
    for (const Point p : notSkin) {
        press({origin.x + p.x, origin.y + p.y});
        moveTo({origin.x + p.x + 40, origin.y + p.y + 40});
        release();
        EXPECT_EQ(form->drag().flag, 0) << p.x << "," << p.y;
    }
    EXPECT_TRUE(backend.moves.empty());
}

TEST_F(Drag, TheLeftButtonHoldsTheMouseOutsideTheWindowAndAReleaseAnywhereEnds) {
    press(kSkin);
    EXPECT_TRUE(backend.captured);
    moveTo({kSkin.x - 900, kSkin.y - 600});
    EXPECT_EQ(windowAt(), (Point{672, 277}));
    release();
    EXPECT_FALSE(backend.captured);
    EXPECT_EQ(form->drag().flag, 0);
}

TEST_F(Drag, ARightDragReleasedOutsideLeavesTheFlagAndFollowsLater) {
    press(kSkin, MouseButton::Right);
    EXPECT_FALSE(backend.captured);
    moveTo({kSkin.x - 50, kSkin.y + 5});
    EXPECT_EQ(windowAt(), (Point{1522, 882}));
    // A jerk leaves the pointer over the magenta frame: no move reaches the skin.
    moveTo({1522 + 2, 882 + 2});
    release(MouseButton::Right);
    EXPECT_EQ(form->drag().flag, 1);
    EXPECT_EQ(windowAt(), (Point{1522, 882}));
    // Later, with no button held, the pointer crosses the panel: the window jumps so that the
    // point first pressed is under it.
    moveTo({1522 + 250, 882 + 125});
    EXPECT_EQ(windowAt(), (Point{1522 + 250 - 200, 882 + 125 - 120}));
    press(pointer);
    release();
    EXPECT_EQ(form->drag().flag, 0);
}

TEST_F(Drag, ARightDragEndsInTheContextMenuAtTheReleasePoint) {
    press(kSkin, MouseButton::Right);
    moveTo({kSkin.x + 10, kSkin.y + 10});
    release(MouseButton::Right);
    backend.sink->notify(ContextMenu{pointer});
    EXPECT_EQ(form->drag().flag, 0);
    ASSERT_EQ(backend.menus.size(), 1u);
    EXPECT_EQ(backend.menus[0].at, pointer);
}

TEST_F(Drag, APressWhileDraggingRenewsTheOrigin) {
    press(kSkin, MouseButton::Middle);
    press({kSkin.x - 100, kSkin.y}, MouseButton::Left);
    EXPECT_EQ(form->drag().originX, 100);
    EXPECT_EQ(form->drag().originY, 120);
    moveTo({kSkin.x - 90, kSkin.y});
    EXPECT_EQ(windowAt(), (Point{1582, 877}));
}

TEST_F(Drag, CancellingTheHoldClearsTheFlagAndMovesNothing) {
    press(kSkin);
    backend.sink->notify(CaptureCancelled{});
    EXPECT_EQ(form->drag().flag, 0);
    EXPECT_FALSE(backend.captured);
    moveTo({kSkin.x + 50, kSkin.y + 50});
    EXPECT_TRUE(backend.moves.empty());
}

TEST_F(Drag, TheSecondPressOfADoubleClickClosesAndStillDrags) {
    press(kSkin);
    release();
    press(kSkin, MouseButton::Left, kDouble);
    EXPECT_TRUE(form->tmr4.Enabled());
    moveTo({kSkin.x + 30, kSkin.y + 30});
    EXPECT_EQ(windowAt(), (Point{1602, 907}));
}

struct EdgeCase {
    const char* what;
    Point aim;  // where the drag aims the window's top-left corner
    Point lands;
    friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.what; }
};

class DragSnap : public Drag, public testing::WithParamInterface<EdgeCase> {};

TEST_P(DragSnap, EachMoveSnapsToTheWorkAreaOnItsOwn) {
    press(kSkin);
    const Point grab{200, 120};
    moveTo({GetParam().aim.x + grab.x, GetParam().aim.y + grab.y});
    EXPECT_EQ(windowAt(), GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, DragSnap,
    testing::Values(
        EdgeCase{"right edge 5 px from the work area", {1920 - 328 - 5, 500}, {1592, 500}},
        EdgeCase{"right edge 10 px from the work area", {1920 - 328 - 10, 500}, {1582, 500}},
        EdgeCase{"bottom 9 px above the work area", {800, 1040 - 143 - 9}, {800, 897}},
        EdgeCase{"left edge 5 px", {5, 500}, {0, 500}},
        EdgeCase{"left edge 10 px", {10, 500}, {10, 500}},
        EdgeCase{"off the screen, unclamped", {-400, 1200}, {-400, 1200}}));

TEST_F(Drag, TheRightEdgeIsStickyWithinNinePixelsAndFreeAtTen) {
    press(kSkin);
    const Point grab{200, 120};
    std::vector<int> lefts;
    for (const int gap : {12, 9, 4, 0, -6, 9, 10}) {
        moveTo({1920 - 328 - gap + grab.x, 500 + grab.y});
        lefts.push_back(windowAt().x);
    }
    EXPECT_EQ(lefts, (std::vector<int>{1580, 1592, 1592, 1592, 1592, 1592, 1582}));
}

TEST_F(Drag, TheWorkAreaIsThatOfTheMonitorTheWindowIsOn) {
    backend.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
                        {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1000}}};
    press(kSkin);
    // Onto the second monitor, then towards its bottom-right corner.
    moveTo({2600 + 200, 300 + 120});
    moveTo({3200 - 328 - 4 + 200, 1000 - 143 - 6 + 120});
    EXPECT_EQ(windowAt(), (Point{3200 - 328, 1000 - 143}));
}

// A window manager that reports the window's own moves late: a report of an earlier step
// arrives during the drag, and the final position once the button is up. The drag's last step
// crosses into the right monitor 5 px short of its left edge, which the step's own snap, made
// against the monitor the window was on, leaves alone; so must the late reports.
TEST_F(Drag, LateReportsOfTheDragsOwnMovesSnapNothingAgain) {
    backend.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
                        {{1920, 0, 1920, 1080}, {1920, 0, 1920, 1040}}};
    const Point grab{200, 120};
    press(kSkin);
    moveTo({1500 + grab.x, 500 + grab.y}, kLeftButton);
    backend.moveByOthers({1572, 500}, false);  // the vertical half of that step
    moveTo({1915 + grab.x, 500 + grab.y}, kLeftButton);
    EXPECT_EQ(windowAt(), (Point{1915, 500}));
    release();
    backend.moves.clear();
    backend.moveByOthers({1915, 500}, true);
    EXPECT_EQ((Point{form->Left(), form->Top()}), (Point{1915, 500}));
    EXPECT_TRUE(backend.moves.empty()) << "snapped again to " << windowAt().x;
}

// A window manager that makes each move later than asked: the next motion is measured from
// where the window still is. Such a point counts the pending move twice; the pointer's place on
// the screen, sent with it, keeps every step counted once.
TEST_F(Drag, AWindowManagerThatMovesLateCountsEachStepOnce) {
    const Point grab{200, 120};
    const Point shown = windowAt();
    press(kSkin);
    for (int step = 1; step <= 4; ++step) {
        const Point screen{kSkin.x - 65 * step, kSkin.y - 50 * step};
        ClientPoint point{{screen.x - shown.x, screen.y - shown.y}};
        point.screen = screen;
        backend.sink->notify(MouseMove{kLeftButton, point});
    }
    EXPECT_EQ((Point{form->Left(), form->Top()}),
              (Point{kSkin.x - 260 - grab.x, kSkin.y - 200 - grab.y}));
    release();
}

// Once the drag is over, a move by someone else is snapped as before.
TEST_F(Drag, AMoveBySomeoneElseAfterTheDragIsStillSnapped) {
    press(kSkin);
    moveTo({kSkin.x - 100, kSkin.y - 100}, kLeftButton);
    release();
    backend.moveByOthers({1587, 400}, false);
    backend.moveByOthers({1587, 400}, true);
    EXPECT_EQ(windowAt(), (Point{1592, 400}));
}

// Where the window manager offers to move the window (a compositor through XWayland), a left
// drag is handed to it once the pointer has gone the drag distance, with the point pressed;
// the move it makes is snapped once, when it settles.
class HandedDrag : public Drag {
  protected:
    void SetUp() override {
        backend.systemMoveAfter = 10;
        Drag::SetUp();
    }
};

TEST_F(HandedDrag, ALeftDragPastTheDistanceGoesToTheWindowManagerWithThePressPoint) {
    press(kSkin);
    moveTo({kSkin.x + 4, kSkin.y - 5}, kLeftButton);
    EXPECT_TRUE(backend.systemMoves.empty()) << "9 px: not yet a drag";
    EXPECT_TRUE(backend.moves.empty());
    moveTo({kSkin.x + 5, kSkin.y - 5}, kLeftButton);
    EXPECT_EQ(backend.systemMoves, (std::vector<Point>{{200, 120}}));
    EXPECT_FALSE(backend.captured) << "the window manager needs the pointer";
    moveTo({kSkin.x + 300, kSkin.y - 300}, kLeftButton);
    EXPECT_EQ(backend.systemMoves.size(), 1u);
    EXPECT_TRUE(backend.moves.empty()) << "the window manager moves the window, not the widget";
    backend.moveByOthers({1587, 500}, false);
    EXPECT_TRUE(backend.moves.empty()) << "no correction while it moves the window";
    backend.moveByOthers({1587, 500}, true);
    EXPECT_EQ(backend.moves, (std::vector<Point>{{1592, 500}}));
    // The release comes late, away from the panel: it still ends the drag.
    pointer = {0, 0};
    release();
    EXPECT_EQ(form->drag().flag, 0);
}

// Motions can wait in the queue while the button comes up; a window manager takes no drag that
// has ended, so the widget moves the window once, to the release.
TEST_F(HandedDrag, ADragThatEndedBeforeItCouldBeHandedOnMovesOnceToTheRelease) {
    backend.systemMoveRefused = true;
    press(kSkin);
    moveTo({kSkin.x + 5, kSkin.y - 5}, kLeftButton);
    EXPECT_TRUE(backend.systemMoves.empty());
    EXPECT_TRUE(backend.captured) << "the release is still to come to the widget";
    moveTo({kSkin.x - 300, kSkin.y - 200}, kLeftButton);
    EXPECT_TRUE(backend.moves.empty()) << "the motions still queued move nothing";
    pointer = {kSkin.x - 650, kSkin.y - 500};
    release();
    EXPECT_EQ(windowAt(), (Point{1572 - 650, 877 - 500}));
    EXPECT_EQ(form->drag().flag, 0);

    // The next drag is handed on again.
    backend.systemMoveRefused = false;
    press({922 + 200, 377 + 120});
    moveTo({922 + 230, 377 + 120}, kLeftButton);
    EXPECT_EQ(backend.systemMoves, (std::vector<Point>{{200, 120}}));
    release();
    EXPECT_EQ(windowAt(), (Point{922, 377})) << "a drag handed on is not moved at the release";
}

TEST_F(HandedDrag, RightAndMiddleDragsAndClicksStayTheWidgetsOwn) {
    for (const MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
        const Point skin{windowAt().x + 200, windowAt().y + 120};
        press(skin, button);
        moveTo({skin.x - 50, skin.y + 5});
        release(button);
    }
    EXPECT_TRUE(backend.systemMoves.empty());
    EXPECT_EQ(windowAt(), (Point{1572 - 100, 877 + 10}));
}

TEST_F(HandedDrag, ADoubleClickStillClosesAndItsSecondPressCanStillBeHandedOn) {
    press(kSkin);
    release();
    press(kSkin, MouseButton::Left, kDouble);
    EXPECT_TRUE(form->tmr4.Enabled());
    EXPECT_TRUE(backend.systemMoves.empty()) << "a press alone hands nothing on";
    moveTo({kSkin.x + 30, kSkin.y + 30}, kLeftButton);
    EXPECT_EQ(backend.systemMoves, (std::vector<Point>{{200, 120}}));
}

TEST_F(HandedDrag, APressAndReleaseWithinTheDistanceMovesNothing) {
    press(kSkin);
    moveTo({kSkin.x + 3, kSkin.y + 3}, kLeftButton);
    release();
    EXPECT_EQ(form->drag().flag, 0);
    EXPECT_TRUE(backend.systemMoves.empty());
    EXPECT_TRUE(backend.moves.empty());
}

}  // namespace
}  // namespace qm
