/*
 * Makes the memory source or the painting fail and checks that the widget reports the error in one
 * message box and goes on working. The fixture's callbacks throw on demand and run timer ticks
 * while the box is open, so a lasting failure strikes again inside its own report. The tests then
 * use the widget normally, with a drag, a repaint or a close, and endsWithStatus() turns the
 * HeadlessExit exception into a status to compare.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/port/exception.h"
#include "widget_fixture.h"

namespace qm {
namespace {

constexpr Point kSkin{200, 120};

// A readout whose source can be made to fail, with the box's nested loop running ticks for a
// while before the user dismisses it.
class Failures : public WidgetTest {
  protected:
    // Both callbacks are installed before a test calls start(), so even the first sample can fail.
    // The 50 ms in the box are five ticks of a 10 ms timer, enough to show whether a failure
    // during the report opens a second box.
    Failures() {
        backend.memorySource = [this] {
            if (failing) throw std::runtime_error("Malformed /proc/meminfo");
            return memory;
        };
        backend.onMessageBox = [this](const HeadlessBackend::MessageBoxCall&) {
            backend.advance(50);
        };
    }
    // Returns the exit status, or -1 when the time runs out and the process is still alive.
    int endsWithStatus(std::uint64_t withinMs) {
        try {
            backend.advance(withinMs);
        } catch (const HeadlessExit& exit) {
            return exit.status;
        }
        return -1;
    }
    // Looked up at each sample, so a test can break and mend the source while the widget runs.
    bool failing = false;
};

enum class CloseBy { Shortcut, MenuItem, DoubleClick };

// The names are indexed by the enumerator's value and must stay in the order of CloseBy.
void PrintTo(CloseBy by, std::ostream* os) {
    constexpr const char* kNames[] = {"Ctrl+F4", "the menu item Close", "a double-click"};
    *os << kNames[static_cast<int>(by)];
}

class StaysBad : public Failures, public testing::WithParamInterface<CloseBy> {};

TEST_P(StaysBad, IsReportedOnceAndTheWidgetCanStillBeClosed) {
    failing = true;
    start();
    backend.advance(1000);
    // The source fails throughout the second, yet one box is expected. Its text is the exception's
    // message with a full stop added.
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_EQ(backend.messageBoxes[0].text, "Malformed /proc/meminfo.");
    EXPECT_EQ(backend.openBoxes, 0);
    switch (GetParam()) {
        case CloseBy::Shortcut:
            EXPECT_TRUE(backend.sink->keyDown(kVkF4, kCtrl));
            break;
        case CloseBy::MenuItem:
            backend.onMenu = [](const HeadlessBackend::MenuCall&) { return std::size_t{0}; };
            backend.sink->notify(ContextMenu{Point{1700, 990}});
            break;
        case CloseBy::DoubleClick:
            backend.sink->notify(MouseDown{MouseButton::Left, 0, kSkin});
            backend.sink->notify(MouseUp{MouseButton::Left, 0, kSkin});
            backend.sink->notify(MouseDown{MouseButton::Left, kDouble, kSkin});
            backend.sink->notify(MouseUp{MouseButton::Left, 0, kSkin});
            break;
    }
    // The start-up fade is over by now, so closing takes 44 ticks, or 440 ms, well within the
    // limit. The source still fails meanwhile and must not open another box.
    EXPECT_EQ(endsWithStatus(1000), 1);
    EXPECT_EQ(backend.messageBoxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Commands, StaysBad,
                         testing::Values(CloseBy::Shortcut, CloseBy::MenuItem,
                                         CloseBy::DoubleClick));

// A good sample in between makes the same message news again; without one, as in the test above,
// the repeat stays silent.
TEST_F(Failures, TheSameFailureAfterAGoodSampleIsReportedAgain) {
    failing = true;
    start();
    backend.advance(200);
    failing = false;
    backend.advance(10);
    EXPECT_EQ(form->lbl1.Caption(), "Used : 1024.00 MB");
    failing = true;
    backend.advance(200);
    EXPECT_EQ(backend.messageBoxes.size(), 2u);
}

TEST_F(Failures, TheReportEndsALeftDragThroughTheHandlersRelease) {
    start();
    backend.advance(10);
    backend.sink->notify(MouseDown{MouseButton::Left, 0, kSkin});
    ASSERT_EQ(form->drag().flag, 1);
    failing = true;
    backend.advance(10);
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    // The report has to clear the drag flag and give up the mouse. A flag left set would make the
    // window follow the next move, although no button is held.
    EXPECT_EQ(form->drag().flag, 0);
    EXPECT_FALSE(backend.captured);
    backend.moves.clear();
    backend.sink->notify(MouseMove{0, Point{kSkin.x + 40, kSkin.y + 30}});
    EXPECT_TRUE(backend.moves.empty()) << "the window follows a pointer with no button held";
}

// Throws where the window would draw its pictures, as a platform out of resources does.
struct FailingCanvas : Canvas {
    // Counts the paints begun: the background is filled before the first picture throws, so 2
    // shows that the second paint was tried again.
    int fills = 0;
    void fillRect(const Rect&, Rgb) override { ++fills; }
    void drawBitmap(const Bitmap&, Point, const Rect&) override {
        throw Exception("Cannot create the bitmap");
    }
    void drawText(Point, std::string_view, const FontRequest&) override {}
};

// Keeps the drawing calls in order, with a text call stored as its text, so that a test can check
// what was drawn and where in the sequence.
struct CountingCanvas : Canvas {
    std::vector<std::string> calls;
    void fillRect(const Rect&, Rgb) override { calls.push_back("fill"); }
    void drawBitmap(const Bitmap&, Point, const Rect&) override { calls.push_back("bitmap"); }
    void drawText(Point, std::string_view text, const FontRequest&) override {
        calls.push_back(std::string(text));
    }
};

TEST_F(Failures, APaintThatFailsIsReportedOnceAndTheWindowGoesOnWorking) {
    start();
    FailingCanvas failing;
    backend.sink->paint(failing, {0, 0, 328, 143});
    backend.sink->paint(failing, {0, 0, 328, 143});
    EXPECT_EQ(failing.fills, 2);
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_EQ(backend.messageBoxes[0].text, "Cannot create the bitmap.");
    EXPECT_EQ(backend.messageBoxes[0].icon, MessageIcon::Stop);

    // The start-up fade must still reach 220 after the failed paints, which shows that the timers
    // survived them.
    backend.advance(440);
    EXPECT_EQ(form->AlphaBlendValue(), 220);
    CountingCanvas counting;
    backend.sink->paint(counting, {0, 0, 328, 143});
    // A full paint makes eight calls, with the used-memory label third; fewer would mean that the
    // earlier failure had left part of the window undrawn.
    EXPECT_EQ(counting.calls.size(), 8u);
    EXPECT_EQ(counting.calls[2], "Used : 1024.00 MB");
    EXPECT_TRUE(backend.sink->keyDown(kVkF4, kCtrl));
    EXPECT_EQ(endsWithStatus(1000), 1);
}

}  // namespace
}  // namespace qm
