/*
 * Adds lists of rectangles to a fresh QtDirtyAreas and compares the rectangles it keeps, their
 * order included, with a table.
 */
#include "platform/qt/qt_dirty_areas.h"

#include <gtest/gtest.h>

#include <QRect>
#include <vector>

namespace qm {
namespace {

// What is painted must hold every area added, with no pixel in two rectangles.
TEST(QtDirtyAreas, KeepsEveryAreaAndMergesThoseThatOverlap) {
    struct Case {
        const char* what;
        std::vector<QRect> added;
        std::vector<QRect> kept;
    };
    // In "one that joins two", the last area covers x 8 to 21 and so overlaps both 0 to 9 and 20
    // to 29: all three become one box, 30 wide. Rectangles that merely touch stay apart.
    const Case cases[] = {
        {"apart", {{0, 0, 10, 10}, {20, 0, 10, 10}}, {{0, 0, 10, 10}, {20, 0, 10, 10}}},
        {"side by side, not overlapping",
         {{0, 0, 10, 10}, {10, 0, 5, 10}},
         {{0, 0, 10, 10}, {10, 0, 5, 10}}},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
        {"inside another", {{0, 0, 30, 30}, {5, 5, 2, 2}}, {{0, 0, 30, 30}}},
        {"one that joins two", {{0, 0, 10, 10}, {20, 0, 10, 10}, {8, 2, 14, 2}}, {{0, 0, 30, 10}}},
        {"a merge that reaches a third",
         {{0, 0, 10, 10}, {0, 12, 10, 4}, {8, 0, 4, 4}, {0, 8, 2, 6}},
         {{0, 0, 12, 16}}},
        {"empty", {{0, 0, 10, 10}, {3, 3, 0, 5}, QRect()}, {{0, 0, 10, 10}}},
    };
    for (const Case& c : cases) {
        QtDirtyAreas dirty;
        for (const QRect& area : c.added) dirty.add(area);
        EXPECT_EQ(dirty.areas(), c.kept) << c.what;
        // Checked without the table's `kept`, so an expected list that itself lost a pixel would
        // fail here.
        QRegion added;
        for (const QRect& area : c.added) added += area;
        EXPECT_TRUE((added - dirty.region()).isEmpty()) << c.what;
    }
}

}  // namespace
}  // namespace qm
