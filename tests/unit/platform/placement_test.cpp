/*
 * Plays sequences of window events to the placement and checks where the window ends and which
 * moves the form is told to make. A call that wants the window moved returns the point, and one
 * that wants nothing returns no value. Who is moving the window decides about snapping: the form's
 * own drag is snapped at each step, a foreign move or one handed to the window manager once, when
 * it settles. The placement must be told that the window was created before it snaps or heeds
 * reports.
 */
#include "platform/framework/placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace qm {
namespace {

// The primary's work area ends 40 rows above its screen; the right monitor's is its whole screen.
const Monitor kPrimary{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}};
const Monitor kRight{{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}};

// What reaches the placement, in the order the platform and the form deliver it.
struct Step {
    enum Kind {
        Own,      // the form moves the window to `at`
        Press,    // a button goes down on the window
        Release,  // every button is up
        HandOff,  // the drag is handed to the window manager
        Moving,   // the platform reports the window at `at`, someone still moving it
        Settled,  // the platform reports the window at `at`, the move over
        Unplug,   // the right monitor goes; the primary stays
        Scale,    // another display scale, the platform proposing `at`
    } kind;
    // Read only for Own, Moving, Settled and Scale; the other kinds leave it at its default.
    Point at{};
};

struct Case {
    const char* what;
    std::vector<Step> steps;
    Point endsAt;
    // Every move the form is told to make, its own and the corrections.
    std::vector<Point> moves;
    // Names a failing case by its description instead of its bytes.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

// A 328 × 143 window with the snap rule, started at (1572, 877) on the primary of two monitors,
// whose work area ends at 1040.
class PlacementCases : public testing::TestWithParam<Case> {
  protected:
    // Follows the order of a real start: size and position are set first, then the window is
    // announced and made. What ownMove returns here is dropped, so a case's list of moves starts
    // empty.
    PlacementCases() {
        backend.monitors = {kPrimary, kRight};
        placement.resize({328, 143});
        placement.ownMove({1572, 877});
        placement.aboutToCreate();
        placement.windowCreated();
    }

    void apply(const Step& step) {
        std::optional<Point> move;
        switch (step.kind) {
            case Step::Own:
                move = placement.ownMove(step.at);
                break;
            case Step::Press:
                placement.buttonDown();
                break;
            case Step::Release:
                placement.buttonsUp();
                break;
            case Step::HandOff:
                placement.handedToSystem();
                break;
            case Step::Moving:
                // The flag says whether the move is over. While it is false the placement follows
                // the window without correcting it.
                move = placement.reported(step.at, false);
                break;
            case Step::Settled:
                move = placement.reported(step.at, true);
                break;
            case Step::Unplug:
                // The list must change before the placement is told, since it is to judge the
                // window by the monitors that are left.
                backend.monitors = {kPrimary};
                move = placement.screensChanged();
                break;
            case Step::Scale:
                move = placement.scaleChanged(step.at);
                break;
        }
        // Only a returned point is recorded, so an event answered without a move leaves no trace
        // in the list.
        if (move) moves.push_back(*move);
    }

    // These three stand before the placement because its constructor takes them, and members are
    // initialised in the order of their declaration.
    HeadlessBackend backend;
    bool snaps = true;
    int snapBuffer = 10;
    Placement placement{backend, snaps, snapBuffer};
    std::vector<Point> moves;
};

// The end position alone would not show a needless correction or one made too early, so the list
// of moves is compared as well.
TEST_P(PlacementCases, EndsWhereTheRuleSaysAndMovesOnlyWhereItMust) {
    for (const Step& step : GetParam().steps) apply(step);
    EXPECT_EQ(placement.topLeft(), GetParam().endsAt);
    EXPECT_EQ(moves, GetParam().moves);
}

using S = Step;
// The numbers turn on the snap distance of 10. At x = 1587 the window's right edge is at 1915, 5
// short of 1920, so it snaps to 1920 - 328 = 1592. At 1580 the edge is at 1908, 12 short, and
// stays. If the platform reports 1587 again after the correction, no second move follows, but a
// settle at the new place (1586, 400) is snapped again, to (1592, 400).
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementCases,
    testing::Values(
        Case{"own drag: each step snapped on its own, the reports of it only news",
             {{S::Press},
              {S::Own, {1000, 500}},
              {S::Moving, {1000, 500}},
              {S::Own, {1587, 500}},
              {S::Release},
              {S::Settled, {1592, 500}}},
             {1592, 500},
             {{1000, 500}, {1592, 500}}},
        Case{"own drag: a late report of an earlier step is not snapped when the move settles",
             {{S::Press},
              {S::Own, {1000, 500}},
              {S::Own, {1580, 500}},
              {S::Moving, {1000, 500}},
              {S::Moving, {1580, 500}},
              {S::Release},
              {S::Settled, {1580, 500}}},
             {1580, 500},
             {{1000, 500}, {1580, 500}}},
        Case{"own drag: a report the drag's snap left 5 px short stays, one drag one snap",
             {{S::Press}, {S::Moving, {1587, 500}}, {S::Release}, {S::Settled, {1587, 500}}},
             {1587, 500},
             {}},
        Case{"foreign move, settled at once: snapped",
             {{S::Settled, {1587, 500}}},
             {1592, 500},
             {{1592, 500}}},
        Case{"foreign move in progress: followed, snapped once when it settles",
             {{S::Moving, {1500, 600}}, {S::Moving, {1587, 500}}, {S::Settled, {1587, 500}}},
             {1592, 500},
             {{1592, 500}}},
        Case{"foreign move, never clamped", {{S::Settled, {-900, 2000}}}, {-900, 2000}, {}},
        Case{"foreign move: the platform putting it back after the correction is not fought",
             {{S::Settled, {1587, 500}}, {S::Settled, {1587, 500}}, {S::Settled, {1586, 400}}},
             {1592, 400},
             {{1592, 500}, {1592, 400}}},
        Case{"hand-off: the window manager's move is snapped once, when it settles",
             {{S::Press},
              {S::HandOff},
              {S::Moving, {1200, 500}},
              {S::Moving, {1587, 500}},
              {S::Settled, {1587, 500}},
              {S::Release}},
             {1592, 500},
             {{1592, 500}}},
        Case{"hand-off: the release before the settle does not end it",
             {{S::Press},
              {S::HandOff},
              {S::Moving, {1587, 500}},
              {S::Release},
              {S::Settled, {1587, 500}}},
             {1592, 500},
             {{1592, 500}}},
        Case{"hand-off that moved nothing: nothing to snap",
             {{S::Press}, {S::HandOff}, {S::Release}, {S::Settled, {1572, 877}}},
             {1572, 877},
             {}},
        Case{"hand-off ended by its settle: the next press is the form's own drag again",
             {{S::Press},
              {S::HandOff},
              {S::Moving, {1000, 500}},
              {S::Settled, {1000, 500}},
              {S::Press},
              {S::Moving, {1587, 500}},
              {S::Release},
              {S::Settled, {1587, 500}}},
             {1587, 500},
             {}},
        Case{"monitor gone: back to the primary's start corner",
             {{S::Settled, {2400, 300}}, {S::Unplug}},
             {1572, 877},
             {{1572, 877}}},
        Case{"another monitor gone: the window stays",
             {{S::Settled, {100, 100}}, {S::Unplug}},
             {100, 100},
             {}},
        Case{"monitor gone in the middle of a foreign move: its end is snapped afresh",
             {{S::Moving, {2400, 300}}, {S::Unplug}, {S::Settled, {1587, 300}}},
             {1592, 300},
             {{1572, 877}, {1592, 300}}},
        Case{"scale change: where the platform proposes, snapped there",
             {{S::Scale, {1587, 500}}},
             {1592, 500},
             {{1592, 500}}},
        Case{"scale change forgets a refused correction: the next foreign move is snapped",
             {{S::Settled, {1587, 500}}, {S::Scale, {800, 400}}, {S::Settled, {1587, 500}}},
             {1592, 500},
             {{1592, 500}, {800, 400}, {1592, 500}}}));

// The point has both far edges 5 px from the end of a 1920 × 1040 work area, near enough to be
// snapped if the window existed. It must come back unchanged, and the report of (10, 10) must not
// replace it.
TEST(Placement, BeforeTheWindowExistsMovesAreNotSnappedAndReportsIgnored) {
    HeadlessBackend backend;
    bool snaps = true;
    int snapBuffer = 10;
    Placement placement{backend, snaps, snapBuffer};
    placement.resize({328, 143});
    EXPECT_EQ(placement.ownMove({1587, 1040 - 143 - 5}), (Point{1587, 1040 - 143 - 5}));
    EXPECT_EQ(placement.reported({10, 10}, true), std::nullopt);
    EXPECT_EQ(placement.screensChanged(), std::nullopt);
    EXPECT_EQ(placement.topLeft(), (Point{1587, 1040 - 143 - 5}));
}

// The scale change arrives between aboutToCreate and windowCreated, so the window is still at its
// start. The proposed point is then not followed; the corner is measured again on the new screen.
TEST(Placement, AWindowMadeAtAnotherScaleStartsAtTheStartCornerMeasuredThere) {
    HeadlessBackend backend;
    bool snaps = true;
    int snapBuffer = 10;
    Placement placement{backend, snaps, snapBuffer};
    placement.resize({328, 143});
    placement.ownMove({1572, 877});
    placement.aboutToCreate();
    backend.displaySize = {3840, 2160};
    // The start corner is 348 left of and 203 above the screen's far corner: (1572, 877) on 1920 ×
    // 1080, and (3492, 1957) here.
    EXPECT_EQ(placement.scaleChanged({1572, 877}), (Point{3840 - 348, 2160 - 203}));
}

}  // namespace
}  // namespace qm
