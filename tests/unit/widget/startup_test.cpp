/*
 * Runs the real widget on the headless backend through its start and checks where the window
 * lands, what exists before the first tick, what a failed creation leaves behind, the paint order
 * and the reaction to a close request. A test that needs other displays or fewer timers sets them
 * on the backend before start(), because start() creates and shows the form at once. No time
 * passes inside start(), so design captions and zero opacity still stand until a test calls
 * advance().
 */
#include <gtest/gtest.h>

#include "platform/port/exception.h"
#include "widget_fixture.h"

namespace qm {
namespace {

struct PlacementCase {
    Size display;
    // The window's top-left corner: x is origin.x + width - 20 - 328, y is origin.y + height - 60
    // - 143. For 1920 x 1080 at 0,0 that gives 1572,877.
    Point expected;
    Point origin{0, 0};
    // GoogleTest finds this friend by argument-dependent lookup and prints the display size
    // instead of raw bytes. The origin is not printed, so both 1280 x 1024 rows look alike in the
    // output.
    friend void PrintTo(const PlacementCase& c, std::ostream* os) {
        *os << c.display.width << "x" << c.display.height;
    }
};

// WidgetTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Placement : public WidgetTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, StartsTwentyInFromTheRightAndSixtyUpFromTheBottomUnclamped) {
    backend.displaySize = GetParam().display;
    backend.displayOrigin = GetParam().origin;
    // Work areas play no part at start.
    backend.monitors = {{{0, 0, 100, 100}, {0, 0, 100, 100}}};
    start();
    EXPECT_EQ(backend.windowBounds, (Rect{GetParam().expected.x, GetParam().expected.y, 328, 143}));
    // The window is made at its final place, not made elsewhere and then moved.
    EXPECT_TRUE(backend.moves.empty());
}

// Displays smaller than the window plus its margins must give negative corners: 300 - 348 = -48
// and 150 - 203 = -53. In the last row the origin is negative too: -1280 + 932 = -348 and -200 +
// 821 = 621.
INSTANTIATE_TEST_SUITE_P(Displays, Placement,
                         testing::Values(PlacementCase{{1920, 1080}, {1572, 877}},
                                         PlacementCase{{1366, 768}, {1018, 565}},
                                         PlacementCase{{3840, 2160}, {3492, 1957}},
                                         PlacementCase{{348, 203}, {0, 0}},
                                         PlacementCase{{300, 150}, {-48, -53}},
                                         PlacementCase{{0, 0}, {-348, -203}},
                                         // A primary monitor right of another one.
                                         PlacementCase{{1280, 1024}, {2852, 821}, {1920, 0}},
                                         PlacementCase{{1280, 1024}, {-348, 621}, {-1280, -200}}));

TEST_F(WidgetTest, AWidgetNoMonitorShowsAfterAChangeReturnsToThePrimarysStartCorner) {
    start();
    // The old corner 1572,877 lies right of the new 1280-wide display. The new one counts from the
    // full height, 1024 - 203 = 821; the work area's 984 would give 781.
    backend.changeMonitors({{{0, 0, 1280, 1024}, {0, 0, 1280, 984}}}, {0, 0, 1280, 1024});
    EXPECT_EQ(backend.windowBounds, (Rect{932, 821, 328, 143}));
    EXPECT_EQ((Point{form->Left(), form->Top()}), (Point{932, 821}));
}

TEST_F(WidgetTest, BuildsTheWindowInvisibleWithTitleHintFontAndTimers) {
    start();
    EXPECT_EQ(backend.title, "Quellmark");
    EXPECT_EQ(backend.windowCaption, "Quellmark");
    EXPECT_TRUE(backend.shown);
    ASSERT_EQ(backend.layered.size(), 1u);
    EXPECT_EQ(backend.layered[0].key, (Rgb{255, 0, 255}));
    EXPECT_EQ(backend.layered[0].alpha, 0);
    EXPECT_EQ(backend.progressBounds, (Rect{24, 24, 225, 25}));
    EXPECT_EQ(backend.helpCursorArea, (Rect{256, 56, 65, 57}));

    ASSERT_TRUE(backend.appliedHintFont);
    EXPECT_EQ(*backend.appliedHintFont,
              (FontRequest{backend.systemHintFont.face, -13, {255, 0, 0}, true}));

    EXPECT_TRUE(form->tmr1.running());
    EXPECT_TRUE(form->tmr2.running());
    EXPECT_FALSE(form->tmr3.running());
    EXPECT_FALSE(form->tmr4.running());
    EXPECT_EQ(backend.runningTimers().size(), 2u);
    for (const TimerId id : backend.runningTimers()) EXPECT_EQ(backend.timerInterval(id), 10u);

    // Until the first readout tick the labels show their design captions.
    EXPECT_EQ(form->lbl1.Caption(), "lbl1");
    EXPECT_EQ(form->lbl2.Caption(), "0.00%");
    // The design caption of lbl4 really is "lbl3", which is why the paint test below expects that
    // text twice.
    EXPECT_EQ(form->lbl4.Caption(), "lbl3");
    EXPECT_EQ(form->lbl5.Caption(), "Quellmark");
    EXPECT_EQ(form->pb1.Max(), 100);
    EXPECT_EQ(form->pb1.Position(), 0);
    EXPECT_EQ(backend.sink->hintAt({100, 30}), "");
}

TEST_F(WidgetTest, NoTimerLeftFailsTheStartUp) {
    // The form starts two timers while it is created, so a limit of one makes the second fail.
    backend.timerLimit = 1;
    application.setTitle("Quellmark");
    try {
        application.CreateForm(form);
        FAIL() << "expected the start-up to fail";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "Not enough timers available");
    }
    EXPECT_FALSE(backend.shown);
}

TEST_F(WidgetTest, DrawsWindowColourSkinLabelsAndAboutPictureInCreationOrder) {
    start();
    struct Recorder : Canvas {
        std::vector<std::string> calls;
        void fillRect(const Rect&, Rgb) override { calls.push_back("fill"); }
        void drawBitmap(const Bitmap& b, Point at, const Rect&) override {
            calls.push_back("bitmap " + std::to_string(b.width) + " at " + std::to_string(at.x));
        }
        void drawText(Point, std::string_view text, const FontRequest&) override {
            calls.push_back("text " + std::string(text));
        }
    } canvas;
    // The expected list has no entry for the progress bar, as the form does not draw it through
    // this canvas.
    backend.sink->paint(canvas, {0, 0, 328, 143});
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"fill", "bitmap 331 at 0", "text lbl1",
                                                      "text 0.00%", "text lbl3", "text lbl3",
                                                      "text Quellmark", "bitmap 63 at 256"}));
}

TEST_F(WidgetTest, DesktopCloseRequestEndsTheLoopWithStatusZeroAndNoFade) {
    start();
    backend.advance(100);
    const auto before = backend.layered.size();
    // No advance() follows, so the loop must end within the notification itself, and an unchanged
    // count of layered calls shows that no fade step was taken.
    backend.sink->notify(CloseRequested{});
    EXPECT_EQ(backend.quitStatus, 0);
    EXPECT_EQ(backend.layered.size(), before);
}

}  // namespace
}  // namespace qm
