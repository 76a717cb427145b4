/*
 * Checks how monitor rectangles are adjusted when the screen's size differs from the one they were
 * recorded for, and that the Qt backend reports Qt's own screens. The first test is pure
 * arithmetic over a table; the second needs a running QGuiApplication with a primary screen.
 */
#include "platform/qt/qt_screens.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/qt_geometry.h"

namespace qm {
namespace {

// Rectangles are left, top, width, height. madeFor is the screen size that monitor was recorded
// under, and now is the size to adjust it to.
struct FollowCase {
    const char* why;
    Monitor monitor;
    Size madeFor;
    Size now;
    Monitor expected;
};

// A right or bottom edge moves only if it lay exactly on the old screen's edge; other edges stay
// unless the new screen cuts them off. With the top strip, the bottom 40 + 1040 = 1080 moves to
// 1200, leaving a height of 1160. For the right-hand monitor, 1920 + 1280 = 3200 moves to 2500,
// leaving a width of 580. A monitor wholly outside keeps a zero-width bounds at the new edge and
// an empty work area.
TEST(FollowScreenSize, MovesTheFarEdgesWithTheScreenAndCutsOffWhatLiesBeyond) {
    const FollowCase cases[] = {
        {"the whole screen shrinks with it",
         {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
         {1920, 1080},
         {1800, 1000},
         {{0, 0, 1800, 1000}, {0, 0, 1800, 1000}}},
        {"the whole screen grows with it",
         {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
         {1920, 1080},
         {2400, 1200},
         {{0, 0, 2400, 1200}, {0, 0, 2400, 1200}}},
        {"a panel's strip at the top stays reserved",
         {{0, 0, 1920, 1080}, {0, 40, 1920, 1040}},
         {1920, 1080},
         {2400, 1200},
         {{0, 0, 2400, 1200}, {0, 40, 2400, 1160}}},
        {"a work area short of the bottom keeps its bottom",
         {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
         {1920, 1080},
         {1800, 1200},
         {{0, 0, 1800, 1200}, {0, 0, 1800, 1040}}},
        {"a monitor on the left keeps its width and follows the height",
         {{0, 0, 1280, 1024}, {0, 0, 1280, 1024}},
         {3200, 1024},
         {3000, 900},
         {{0, 0, 1280, 900}, {0, 0, 1280, 900}}},
        {"a monitor on the right is cut at the new edge",
         {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}},
         {3200, 1080},
         {2500, 1080},
         {{1920, 0, 580, 1024}, {1920, 0, 580, 1024}}},
        {"a monitor beyond the shrunk screen shows nothing",
         {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}},
         {3200, 1080},
         {1800, 1080},
         {{1800, 0, 0, 1024}, {}}},
    };
    for (const FollowCase& c : cases) {
        const Monitor followed = followScreenSize(c.monitor, c.madeFor, c.now);
        EXPECT_EQ(followed.bounds, c.expected.bounds) << c.why;
        EXPECT_EQ(followed.workArea, c.expected.workArea) << c.why;
    }
}

// Off X11 there is no screen size to follow: the backend reports Qt's screens as they are.
TEST(QtScreenGeometry, ReportsQtsScreensWhereThereIsNoXScreen) {
    QtScreenGeometry geometry;
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(geometry.primary(), toRect(primary->geometry()));
    std::vector<Rect> qtBounds;
    for (const QScreen* screen : QGuiApplication::screens())
        qtBounds.push_back(toRect(screen->geometry()));
    // Comparing whole vectors also pins the order and number of the screens.
    EXPECT_EQ(geometry.bounds(), qtBounds);
    const Rect window{10, 10, 100, 50};
    EXPECT_EQ(geometry.workAreaFor(window), toRect(primary->availableGeometry()));
}

}  // namespace
}  // namespace qm
