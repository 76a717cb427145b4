/*
 * Checks where a form ends up when it, the user, the window manager or a change of monitors moves
 * its window. The headless backend plays the platform: moveByOthers reports a move already made,
 * proposeMove asks before one, and backend.moves logs the moves the form requests. Most tests
 * compare that log as well as the final place, since a surplus move would mean the form is
 * contending with the platform.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/framework/application.h"
#include "platform/framework/form.h"
#include "platform/headless/headless_backend.h"

namespace qm {
namespace {

const Monitor kFullHd{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}};

// A 328 × 143 form with the snap rule, placed at (1572, 877) before its window exists, on one
// 1920 × 1080 monitor whose work area ends at 1040.
class FormPosition : public testing::Test {
  protected:
    FormPosition() {
        // The monitors must be in place before createHandle, which creates the window at the
        // position set here without logging a move.
        backend.monitors = {kFullHd};
        form.ScreenSnap = true;
        form.setClientSize({328, 143});
        form.setLeft(1572);
        form.setTop(877);
        form.createHandle();
    }
    // Where the form believes it is, as against window(), where the backend has it; the two must
    // agree once a move is handled.
    Point position() const { return {form.Left(), form.Top()}; }
    Point window() const { return {backend.windowBounds.left, backend.windowBounds.top}; }

    // The order matters: the application is built on the backend and the form on the application,
    // and they are destroyed in reverse.
    HeadlessBackend backend;
    TApplication application{backend};
    TForm form{application};
};

TEST_F(FormPosition, AMoveBySomeoneElseIsTakenAndSnappedOnceReported) {
    struct Case {
        Point movedTo;
        Point endsAt;
    };
    const Case cases[] = {
        {{400, 300}, {400, 300}},
        {{1587, 500}, {1592, 500}},  // right edge 5 px short of 1920
        {{5, 1040 - 143 + 9}, {0, 1040 - 143}},
        {{-900, 2000}, {-900, 2000}},  // never clamped
    };
    for (const Case& c : cases) {
        backend.moves.clear();
        backend.moveByOthers(c.movedTo);
        EXPECT_EQ(position(), c.endsAt) << c.movedTo.x << "," << c.movedTo.y;
        EXPECT_EQ(window(), c.endsAt);
        const auto corrections = c.endsAt == c.movedTo ? 0u : 1u;
        EXPECT_EQ(backend.moves.size(), corrections);
    }
}

TEST_F(FormPosition, AMoveStillInProgressIsFollowedAndCorrectedOnlyWhenItEnds) {
    backend.moveByOthers({1500, 600}, false);
    backend.moveByOthers({1587, 500}, false);
    // The form already takes over the reported place, though it does not snap yet.
    EXPECT_EQ(position(), (Point{1587, 500}));
    EXPECT_TRUE(backend.moves.empty()) << "no move while the window manager moves the window";
    backend.moveByOthers({1587, 500});
    EXPECT_EQ(position(), (Point{1592, 500}));
    EXPECT_EQ(backend.moves, (std::vector<Point>{{1592, 500}}));
}

TEST_F(FormPosition, APlatformThatPutsTheWindowBackAfterACorrectionIsNotFought) {
    backend.moveByOthers({1587, 500});
    ASSERT_EQ(backend.moves, (std::vector<Point>{{1592, 500}}));
    // The same unsnapped place comes back right after the correction; snapping again could go on
    // without end, so the form accepts it.
    backend.moveByOthers({1587, 500});
    EXPECT_EQ(position(), (Point{1587, 500}));
    EXPECT_EQ(backend.moves.size(), 1u);
    // A new move by someone else is corrected again.
    backend.moveByOthers({1586, 400});
    EXPECT_EQ(position(), (Point{1592, 400}));
    EXPECT_EQ(backend.moves.size(), 2u);
}

TEST_F(FormPosition, AProposedMoveIsSnappedBeforeItTakesEffect) {
    EXPECT_EQ(backend.proposeMove({1587, 500}), (Point{1592, 500}));
    EXPECT_EQ(position(), (Point{1592, 500}));
    EXPECT_TRUE(backend.moves.empty()) << "adjusted in place, not moved twice";
    // The form's own moves pass unchanged.
    EXPECT_EQ(form.sink().moveProposed(position()), position());
}

TEST_F(FormPosition, TheOwnMovesReportedBackChangeNothing) {
    form.setLeft(1000);
    backend.moveByOthers({1000, 877});
    // The one logged move comes from setLeft; the report of that same place adds none.
    EXPECT_EQ(backend.moves, (std::vector<Point>{{1000, 877}}));
}

struct ScreenChange {
    const char* what;
    Point before;
    std::vector<Monitor> monitors;
    Rect primary;
    Point after;
    // GoogleTest finds this by argument lookup and names a failing case by its text instead of
    // dumping its bytes.
    friend void PrintTo(const ScreenChange& c, std::ostream* os) { *os << c.what; }
};

class FormScreens : public FormPosition, public testing::WithParamInterface<ScreenChange> {};

TEST_P(FormScreens, AWindowNoMonitorShowsGoesToThePrimarysStartCornerAndOnlyThen) {
    backend.monitors = {kFullHd, {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}}};
    backend.moveByOthers(GetParam().before);
    // Drops whatever the starting move caused, so that only the reaction to the monitor change is
    // counted.
    backend.moves.clear();
    backend.changeMonitors(GetParam().monitors, GetParam().primary);
    EXPECT_EQ(position(), GetParam().after);
    EXPECT_EQ(window(), GetParam().after);
    EXPECT_EQ(backend.moves.size(), GetParam().before == GetParam().after ? 0u : 1u);
}

// The start corner keeps the fixture's distances from the primary's full bounds: 1920 - 328 - 1572
// = 20 px on the right and 1080 - 143 - 877 = 60 px below. On 1280 × 1024 that gives (932, 821),
// and with the right edge at 0, x = -348. At x = 1200 the window still shows 80 px, so it stays.
INSTANTIATE_TEST_SUITE_P(
    Changes, FormScreens,
    testing::Values(
        ScreenChange{"resolution lowered under the window",
                     {1572, 877},
                     {{{0, 0, 1280, 1024}, {0, 0, 1280, 1000}}},
                     {0, 0, 1280, 1024},
                     {932, 821}},
        ScreenChange{"resolution lowered, window still partly shown",
                     {1200, 877},
                     {{{0, 0, 1280, 1024}, {0, 0, 1280, 1000}}},
                     {0, 0, 1280, 1024},
                     {1200, 877}},
        ScreenChange{"the monitor holding it unplugged, the primary elsewhere",
                     {2400, 300},
                     {{{-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}}},
                     {-1280, 0, 1280, 1024},
                     {-348, 821}},
        ScreenChange{
            "another monitor unplugged", {100, 100}, {kFullHd}, {0, 0, 1920, 1080}, {100, 100}},
        ScreenChange{"left off every monitor by a drag, then a change",
                     {-2000, 100},
                     {kFullHd},
                     {0, 0, 1920, 1080},
                     {1572, 877}}));

}  // namespace
}  // namespace qm
