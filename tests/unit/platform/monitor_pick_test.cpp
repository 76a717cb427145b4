/*
 * Checks which monitor's work area is chosen for a window: the one it overlaps most, the nearest
 * if it overlaps none, and the window's own rectangle if there are no monitors.
 */
#include "platform/port/monitor_pick.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

// Each monitor is its full rectangle, then its work area. The first loses 40 rows at the bottom
// and the second 24 at the top, so the result shows which was picked. They touch at x = 1920.
const std::vector<Monitor> kTwoMonitors{
    {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
    {{1920, 0, 1280, 1024}, {1920, 24, 1280, 1000}},
};

struct PickCase {
    const char* what;
    Rect window;
    Rect expected;
    // Lets the test framework print a case by its name.
    friend void PrintTo(const PickCase& c, std::ostream* os) { *os << c.what; }
};

class PickWorkArea : public testing::TestWithParam<PickCase> {};

TEST_P(PickWorkArea, UsesTheMonitorOverlappedMostOrTheNearest) {
    EXPECT_EQ(pickWorkArea(kTwoMonitors, GetParam().window), GetParam().expected)
        << GetParam().what;
}

// At x = 1800 the window has 120 columns on the first monitor and 208 on the second; at 1700 it
// has 220 and 108. The window at (1500, 1200) is 120 rows below the first monitor, but 92 columns
// and 176 rows away from the second.
INSTANTIATE_TEST_SUITE_P(
    Monitors, PickWorkArea,
    testing::Values(PickCase{"inside the first", {100, 100, 328, 143}, {0, 0, 1920, 1040}},
                    PickCase{"inside the second", {2000, 100, 328, 143}, {1920, 24, 1280, 1000}},
                    PickCase{"more on the second", {1800, 100, 328, 143}, {1920, 24, 1280, 1000}},
                    PickCase{"more on the first", {1700, 100, 328, 143}, {0, 0, 1920, 1040}},
                    PickCase{"off screen, nearest is the second",
                             {3300, 500, 328, 143},
                             {1920, 24, 1280, 1000}},
                    PickCase{"below the second's height, nearest is the first",
                             {1500, 1200, 328, 143},
                             {0, 0, 1920, 1040}}));

TEST(PickWorkAreaWithoutMonitors, GivesTheWindowItself) {
    const Rect window{1, 2, 3, 4};
    EXPECT_EQ(pickWorkArea({}, window), window);
}

}  // namespace
}  // namespace qm
