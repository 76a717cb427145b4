/*
 * Checks the rule that pulls a window onto the edges of the work area when it is proposed close to
 * them. Each row gives a position, a window size and a work area, and one parameterized test
 * compares the snapped position with the expected one. The two axes snap independently, so a row
 * may change x, y, both or neither.
 */
#include "platform/framework/snap.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct SnapCase {
    const char* what;
    Point proposed;
    Size window;
    Rect workArea;
    Point expected;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name for the
    // parameter.
    friend void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.what; }
};

class SnapRule : public testing::TestWithParam<SnapCase> {};

TEST_P(SnapRule, MovesOntoEdgesNearerThanTheBuffer) {
    const SnapCase& c = GetParam();
    // The buffer is 10 and the comparison strict: a left edge at 9 moves to 0, one at 10 stays.
    EXPECT_EQ(snapToWorkArea(c.proposed, c.window, c.workArea, 10), c.expected) << c.what;
}

constexpr Size kWidget{328, 143};
constexpr Rect kScreen{0, 0, 1920, 1040};
// A work area that does not start at 0: a taskbar at the left and one at the top.
constexpr Rect kOffset{60, 30, 1860, 1050};

// Snapped to the right of kScreen, the window's left is 1920 - 328 = 1592; at the bottom its top
// is 1040 - 143 = 897. In the narrow area x = 2 is 2 from the left position and 4 from the right
// one, 334 - 328 = 6, yet the result is 6.
INSTANTIATE_TEST_SUITE_P(
    Edges, SnapRule,
    testing::Values(
        SnapCase{"free", {500, 400}, kWidget, kScreen, {500, 400}},
        SnapCase{"left 9 px off snaps", {9, 400}, kWidget, kScreen, {0, 400}},
        SnapCase{"left 10 px off stays", {10, 400}, kWidget, kScreen, {10, 400}},
        SnapCase{"left 9 px beyond snaps", {-9, 400}, kWidget, kScreen, {0, 400}},
        SnapCase{"left 10 px beyond stays", {-10, 400}, kWidget, kScreen, {-10, 400}},
        SnapCase{"top 9 px off snaps", {500, 9}, kWidget, kScreen, {500, 0}},
        SnapCase{"top 10 px off stays", {500, 10}, kWidget, kScreen, {500, 10}},
        SnapCase{"right 9 px off snaps", {1920 - 328 - 9, 400}, kWidget, kScreen, {1592, 400}},
        SnapCase{"right 10 px off stays", {1920 - 328 - 10, 400}, kWidget, kScreen, {1582, 400}},
        SnapCase{"right 5 px beyond snaps", {1597, 400}, kWidget, kScreen, {1592, 400}},
        SnapCase{"bottom 9 px off snaps", {500, 1040 - 143 - 9}, kWidget, kScreen, {500, 897}},
        SnapCase{"bottom 10 px off stays", {500, 1040 - 143 - 10}, kWidget, kScreen, {500, 887}},
        SnapCase{"corner snaps both", {1595, 890}, kWidget, kScreen, {1592, 897}},
        SnapCase{"offset area left", {65, 400}, kWidget, kOffset, {60, 400}},
        SnapCase{"offset area top", {500, 38}, kWidget, kOffset, {500, 30}},
        SnapCase{"offset area 0 is far from its left", {0, 400}, kWidget, kOffset, {0, 400}},
        SnapCase{"offset area right", {1920 - 328 - 4, 400}, kWidget, kOffset, {1592, 400}},
        SnapCase{"offset area bottom", {500, 1080 - 143 - 3}, kWidget, kOffset, {500, 937}},
        // Only slightly larger than the window: left and right both apply, right wins.
        SnapCase{"narrow area right wins", {2, 2}, kWidget, {0, 0, 334, 149}, {6, 6}},
        SnapCase{"far off screen is not clamped", {-5000, 9000}, kWidget, kScreen, {-5000, 9000}}));

}  // namespace
}  // namespace qm
