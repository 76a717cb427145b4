#include "platform/port/accessible_navigation.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

using D = AccessibleDirection;
constexpr std::optional<std::size_t> kNone = std::nullopt;

AccessibleChild at(const Rect& bounds) {
    AccessibleChild child;
    child.bounds = bounds;
    return child;
}

// The window's children as the panel lays them out: the bar above the used text on the left,
// the percent text to the right of the bar, then the total and page-file texts below the used.
std::vector<AccessibleChild> panel() {
    const Rect bounds[] = {
        {24, 56, 110, 16},  // 0 used
        {264, 24, 39, 18},  // 1 percent
        {24, 72, 110, 16},  // 2 total
        {24, 88, 130, 16},  // 3 page file
        {24, 24, 225, 25},  // 4 bar
    };
    std::vector<AccessibleChild> children;
    for (const Rect& r : bounds) children.push_back(at(r));
    children.back().role = AccessibleRole::ProgressBar;
    return children;
}

struct Case {
    std::optional<std::size_t> from;
    AccessibleDirection direction;
    std::optional<std::size_t> reached;
};

TEST(AccessibleNavigation, EachDirectionFromEachChildAndTheWindow) {
    const Case cases[] = {
        // From the window itself: only into its list.
        {kNone, D::FirstChild, 0},
        {kNone, D::LastChild, 4},
        {kNone, D::Next, kNone},
        {kNone, D::Up, kNone},
        // The list order, and its ends.
        {0, D::Next, 1},
        {3, D::Next, 4},
        {4, D::Next, kNone},
        {0, D::Previous, kNone},
        {1, D::Previous, 0},
        {4, D::Previous, 3},
        // A child has no children.
        {2, D::FirstChild, kNone},
        {2, D::LastChild, kNone},
        // Used: the bar above, the total below (not the page file, farther), nothing to the
        // left, the percent text to the right.
        {0, D::Up, 4},
        {0, D::Down, 2},
        {0, D::Left, kNone},
        {0, D::Right, 1},
        // Percent: nothing above (the row it shares with the bar), the used text nearest below,
        // the bar to the left, nothing to the right.
        {1, D::Up, kNone},
        {1, D::Down, 0},
        {1, D::Left, 4},
        {1, D::Right, kNone},
        // Total, between the used and the page-file texts.
        {2, D::Up, 0},
        {2, D::Down, 3},
        {2, D::Right, 1},
        // Page file: the last row.
        {3, D::Up, 2},
        {3, D::Down, kNone},
        {3, D::Left, kNone},
        // The bar: the top row.
        {4, D::Up, kNone},
        {4, D::Down, 0},
        {4, D::Left, kNone},
        {4, D::Right, 1},
        // A start past the list leads nowhere.
        {5, D::Next, kNone},
        {5, D::Up, kNone},
    };
    const std::vector<AccessibleChild> children = panel();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << (c.from ? int(*c.from) : -1) << " way "
                                        << static_cast<int>(c.direction));
        EXPECT_EQ(navigateAccessible(children, c.from, c.direction), c.reached);
    }
}

TEST(AccessibleNavigation, TouchingCountsAsThatWayAndATieGoesToTheFirstListed) {
    // Two texts side by side right below a third, edge to edge, and one over all three.
    const std::vector<AccessibleChild> children = {
        at({0, 0, 20, 10}),
        at({0, 10, 10, 10}),
        at({10, 10, 10, 10}),
        at({5, 5, 10, 10}),
    };
    EXPECT_EQ(navigateAccessible(children, 0, D::Down), 1u);
    EXPECT_EQ(navigateAccessible(children, 2, D::Up), 0u);
    EXPECT_EQ(navigateAccessible(children, 1, D::Right), 2u);
    EXPECT_EQ(navigateAccessible(children, 2, D::Left), 1u);
    EXPECT_EQ(navigateAccessible(children, 1, D::Up), 0u);
    // Overlapping rectangles lie no way of each other.
    EXPECT_EQ(navigateAccessible(children, 3, D::Up), kNone);
    EXPECT_EQ(navigateAccessible(children, 3, D::Down), kNone);
    EXPECT_EQ(navigateAccessible(children, 3, D::Left), kNone);
    EXPECT_EQ(navigateAccessible(children, 3, D::Right), kNone);
}

TEST(AccessibleNavigation, AnEmptyWindowHasNoFirstOrLastChild) {
    EXPECT_EQ(navigateAccessible({}, kNone, D::FirstChild), kNone);
    EXPECT_EQ(navigateAccessible({}, kNone, D::LastChild), kNone);
}

}  // namespace
}  // namespace qm
