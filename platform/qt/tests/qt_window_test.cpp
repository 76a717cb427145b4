/*
 * Drives a real QtWindow with hand-made Qt events and compares what reaches the sink with exact
 * lists of text lines. The fixture builds and shows a small window with a progress bar; its mouse
 * and key helpers deliver events through sendEvent, which returns only after the handler has run,
 * so sink.calls can be read straight afterwards. Tooltips are different: Qt shows and hides them
 * with timers, so those tests run the event loop through waitUntil between steps. The tooltip is
 * shared by the whole application, so a test that waits for one also hides it again.
 */
#include "platform/qt/qt_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QToolTip>
#include <functional>

#include "platform/port/testing/recording_sink.h"
#include "platform/qt/qt_progress_bar.h"

namespace qm {
namespace {

using Calls = std::vector<std::string>;

constexpr QPoint kWindowAt{100, 200};
constexpr Rect kBarBounds{24, 24, 10, 6};

class QtWindowTest : public ::testing::Test {
  protected:
    // The window is built from the other three members, so it must stay declared after them; it is
    // then also destroyed first. Tests compare sink.calls as a whole list, so nothing done in this
    // setup may cause a recorded call.
    QtWindowTest() : window(sink, fonts, bitmaps, {kWindowAt.x(), kWindowAt.y(), 40, 30}, "Q") {
        window.setLayered(kFuchsia, 0);
        window.createProgressBar(kBarBounds);
        window.showShaped();
    }

    void mouse(QWidget& target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The local point is in the target's own coordinates. For the bar at 24,24 a local 3,2
        // becomes 27,26 in the window and 127,226 on the screen, the point a context menu is
        // expected at.
        const QPoint global = target.mapTo(&window, local) + kWindowAt;
        QMouseEvent event(type, local, global, button, held, modifiers);
        QCoreApplication::sendEvent(&target, &event);
    }

    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, qtKey, modifiers);
        QCoreApplication::sendEvent(&window, &event);
    }

    RecordingSink sink;
    QtFonts fonts;
    QtBitmaps bitmaps;
    QtWindow window;
};

TEST_F(QtWindowTest, ADoubleClickReportsItsSecondPressAsDouble) {
    const QPoint p(12, 8);
    mouse(window, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    mouse(window, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    mouse(window, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton,
          Qt::ShiftModifier);
    mouse(window, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    // The number after the button is the sum of the shift flags: 8 for the held left button, 1 for
    // Shift and 64 for the double press, so 73 = 64 + 8 + 1. A release no longer counts its own
    // button as held, hence 0.
    EXPECT_EQ(sink.calls, (Calls{"down L 8 12,8", "up L 0 12,8", "down L 73 12,8", "up L 0 12,8"}));
}

TEST_F(QtWindowTest, TheRightReleaseAsksForTheMenuOnlyOverTheVisiblePart) {
    // The sink's panel covers 5,5 to 34,24, so 20,20 is on it, 1,1 is in the keyed frame and -30,5
    // is outside the window. Each release is still reported as "up"; only the first also asks for
    // a menu, at 100 + 20, 200 + 20. The left release at the same visible point asks for none.
    mouse(window, QEvent::MouseButtonRelease, {20, 20}, Qt::RightButton, Qt::NoButton);
    mouse(window, QEvent::MouseButtonRelease, {1, 1}, Qt::RightButton, Qt::NoButton);
    mouse(window, QEvent::MouseButtonRelease, {-30, 5}, Qt::RightButton, Qt::NoButton);
    mouse(window, QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(sink.calls, (Calls{"up R 0 20,20", "menu 120,220", "up R 0 1,1", "up R 0 -30,5",
                                 "up L 0 20,20"}));
}

TEST_F(QtWindowTest, MovesOutsideTheWindowKeepTheirSign) {
    // While a button is held the pointer can be left of or above the window, so client coordinates
    // go below zero and must not wrap round to large positive values. The 8 is the held left
    // button.
    mouse(window, QEvent::MouseMove, {-15, -4}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(sink.calls, (Calls{"move 8 -15,-4"}));
}

TEST_F(QtWindowTest, TheBarKeepsItsPressesAndReportsMovesInItsOwnCoordinates) {
    QtProgressBar& bar = window.progressBar();
    mouse(bar, QEvent::MouseButtonPress, {3, 2}, Qt::LeftButton, Qt::LeftButton);
    mouse(bar, QEvent::MouseButtonRelease, {3, 2}, Qt::LeftButton, Qt::NoButton);
    mouse(bar, QEvent::MouseMove, {4, 1}, Qt::NoButton, Qt::NoButton, Qt::ControlModifier);
    mouse(bar, QEvent::MouseButtonPress, {3, 2}, Qt::RightButton, Qt::RightButton);
    mouse(bar, QEvent::MouseButtonRelease, {3, 2}, Qt::RightButton, Qt::NoButton);
    // Presses and releases on the bar leave no "down" or "up" line. The move is given as 4,1, not
    // as the window point 28,25, with 4 for Control. The right release still asks for the menu, in
    // screen coordinates.
    EXPECT_EQ(sink.calls, (Calls{"bar move 4 4,1", "menu 127,226"}));
}

TEST_F(QtWindowTest, TooltipsOfTheBarAskForTheHintAtTheWindowPoint) {
    sink.hint = "42.00%";
    // The second point is on the screen: 100 + 24 + 5, 200 + 24 + 3. The sink is asked about
    // 29,27, the same point in the window's coordinates, although the event goes to the bar.
    QHelpEvent request(QEvent::ToolTip, {5, 3}, {129, 227});
    QCoreApplication::sendEvent(&window.progressBar(), &request);
    EXPECT_EQ(sink.calls, (Calls{"hint 29,27"}));
    EXPECT_EQ(QToolTip::text(), "42.00%");

    sink.hint.clear();
    QHelpEvent none(QEvent::ToolTip, {12, 8}, {112, 208});
    QCoreApplication::sendEvent(&window, &none);
    // A new QEvent starts out accepted, so this holds only if the handler ignored the event
    // because the sink had no hint to give.
    EXPECT_FALSE(none.isAccepted());
}

// Runs the event loop until the condition holds or about three seconds have passed. The condition
// is tested once more at the end, so a change made by the last round of events still counts.
bool waitUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 3000) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return done();
}

// Qt asks again on every move over a hint that is up; the text changes only when a hint comes up
// anew.
TEST_F(QtWindowTest, AHintOnScreenKeepsItsTextUntilItComesUpAgain) {
    sink.hint = "42.00%";
    QHelpEvent first(QEvent::ToolTip, {5, 3}, {129, 227});
    QCoreApplication::sendEvent(&window.progressBar(), &first);
    ASSERT_TRUE(waitUntil([] { return QToolTip::isVisible(); }));
    sink.hint = "43.00%";
    QHelpEvent again(QEvent::ToolTip, {6, 3}, {130, 227});
    QCoreApplication::sendEvent(&window.progressBar(), &again);
    // The sink would answer 43.00% by now, so the old text shows that a repeated request over the
    // same control leaves the visible hint alone.
    EXPECT_EQ(QToolTip::text(), "42.00%");

    QToolTip::hideText();
    // hideText only starts a short delay. Without this wait the next request would still find the
    // old hint on screen and keep its text.
    ASSERT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }));
    QHelpEvent later(QEvent::ToolTip, {6, 3}, {130, 227});
    QCoreApplication::sendEvent(&window.progressBar(), &later);
    EXPECT_EQ(QToolTip::text(), "43.00%");
    QToolTip::hideText();
    // Leaves no hint on screen for the next test; the result is not checked, as the expectations
    // above are already done.
    waitUntil([] { return !QToolTip::isVisible(); });
}

// The About picture's hint is up and the pointer reaches the bar in one move, or the other way
// round: the control now under the pointer has its own hint shown at once.
TEST_F(QtWindowTest, AnotherControlsHintReplacesTheOneOnScreen) {
    struct Step {
        QWidget* from;
        std::string fromHint;
        QWidget* to;
        std::string toHint;
    };
    QtProgressBar& bar = window.progressBar();
    // Both directions use the same event points, so only the widget that receives the event tells
    // the two controls apart.
    const Step steps[] = {{&window, "About Quellmark", &bar, "42.00%"},
                          {&bar, "42.00%", &window, "About Quellmark"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.fromHint + " then " + step.toHint);
        sink.hint = step.fromHint;
        QHelpEvent first(QEvent::ToolTip, {2, 2}, {102, 202});
        QCoreApplication::sendEvent(step.from, &first);
        ASSERT_TRUE(waitUntil([] { return QToolTip::isVisible(); }));
        sink.hint = step.toHint;
        QHelpEvent next(QEvent::ToolTip, {3, 3}, {103, 203});
        QCoreApplication::sendEvent(step.to, &next);
        // No events are processed between the request and these checks, so the new text has to be
        // in place when sendEvent returns; a replacement made by a timer would fail here.
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text().toStdString(), step.toHint);
        QToolTip::hideText();
        ASSERT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }));
    }
}

TEST_F(QtWindowTest, OnlyMovesBySomeoneElseAreReported) {
    // moveTo is the program's own move and leaves no line, while QWidget's move stands in for one
    // made from outside. The single entry therefore has to be 300,400, and 150,250 must not
    // appear.
    window.moveTo({150, 250});
    window.move(300, 400);
    EXPECT_EQ(sink.calls, (Calls{"moved 300,400"}));
    EXPECT_EQ(window.pos(), QPoint(300, 400));
}

TEST_F(QtWindowTest, KeysNobodyConsumedCanAskForTheKeyboardMenu) {
    // The menu follows the key's own line, and only if keyDown returned false. The Menu key
    // arrives as 93 and F10 as 121; F10 needs Shift, so the third press is reported without a
    // menu. The last press is consumed by the sink and also stops at its key line.
    key(Qt::Key_Menu);
    key(Qt::Key_F10, Qt::ShiftModifier);
    key(Qt::Key_F10);
    sink.consumedKey = kVkApps;
    key(Qt::Key_Menu);
    EXPECT_EQ(sink.calls, (Calls{"key 93 0", "menu keyboard", "key 121 1", "menu keyboard",
                                 "key 121 0", "key 93 0"}));
}

TEST_F(QtWindowTest, LosingTheWindowWhileHoldingTheMouseCancelsTheHoldOnce) {
    QEvent deactivate(QEvent::WindowDeactivate);
    // Without a hold, losing the window reports nothing. The first deactivation after
    // setCapture(true) reports the cancellation and ends the hold, so neither the second one nor
    // the later setCapture(false) adds a line.
    QCoreApplication::sendEvent(&window, &deactivate);
    window.setCapture(true);
    QCoreApplication::sendEvent(&window, &deactivate);
    QCoreApplication::sendEvent(&window, &deactivate);
    window.setCapture(false);
    EXPECT_EQ(sink.calls, (Calls{"cancelled"}));
}

TEST_F(QtWindowTest, ACloseRequestIsPassedOnAndTheWindowStays) {
    // close returns false when the close event was ignored: the window only passes the request to
    // the sink and stays open until the program decides.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(sink.calls, (Calls{"close"}));
}

TEST_F(QtWindowTest, TheShapeLeavesOutTheKeyColour) {
    const QRegion shape = window.mask();
    // The mask is found from what the sink paints: fuchsia everywhere, then the black panel at 5,5
    // sized 30 x 20. The point 4,10 is one pixel left of the panel and so falls outside the shape.
    EXPECT_EQ(shape.boundingRect(), QRect(5, 5, 30, 20));
    EXPECT_TRUE(shape.contains(QPoint(10, 10)));
    EXPECT_FALSE(shape.contains(QPoint(4, 10)));
}

TEST_F(QtWindowTest, PicturesAreDrawnWithTheirOwnColoursClippedToTheirControl) {
    // The picture is 4 x 2 at 10,10, so a clip 3 wide cuts off its last column. Pixel 12,11 is
    // column 2 of row 1, index 1 * 4 + 2 = 6, whose bytes 97, 98, 99 in blue, green, red order
    // read as red 99, green 98, blue 97. Pixel 13,10 is past the clip and shows the black panel.
    sink.pictureClip = {10, 10, 3, 2};
    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixel(10, 10), qRgb(3, 2, 1));
    EXPECT_EQ(shown.pixel(12, 11), qRgb(6 * 16 + 3, 6 * 16 + 2, 6 * 16 + 1));
    EXPECT_EQ(shown.pixel(13, 10), qRgb(0, 0, 0));
}

TEST_F(QtWindowTest, TheHelpCursorShowsOnlyOverItsArea) {
    window.setHelpCursorArea({20, 5, 10, 10});
    mouse(window, QEvent::MouseMove, {25, 8}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window.cursor().shape(), Qt::WhatsThisCursor);
    // The area starts at 20 and is 10 wide, so 29 is its last column and 30 is the first one
    // outside.
    mouse(window, QEvent::MouseMove, {30, 8}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace qm
