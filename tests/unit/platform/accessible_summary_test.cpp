/*
 * Checks that a window's children become one line of text, the names joined in list order by a
 * comma and a space, with empty names and the progress bar left out.
 */
#include "platform/port/accessible_summary.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

AccessibleChild child(AccessibleRole role, const char* name) {
    AccessibleChild made;
    made.role = role;
    made.name = name;
    return made;
}

TEST(AccessibleSummary, TheTextsInOrderWithoutTheBar) {
    const std::vector<AccessibleChild> children = {
        child(AccessibleRole::StaticText, "Used : 2048.00 MB"),
        child(AccessibleRole::StaticText, "25.00%"),
        child(AccessibleRole::StaticText, ""),
        child(AccessibleRole::StaticText, "PF : 0.00/0.00 MB"),
        child(AccessibleRole::ProgressBar, "Physical memory in use"),
    };
    EXPECT_EQ(accessibleSummary(children), "Used : 2048.00 MB, 25.00%, PF : 0.00/0.00 MB");
    // No children give an empty string, without a separator.
    EXPECT_EQ(accessibleSummary({}), "");
}

}  // namespace
}  // namespace qm
