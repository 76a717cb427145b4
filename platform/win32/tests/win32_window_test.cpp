/*
 * Drives a real Win32Backend and its windows through messages and window calls, then checks the
 * window state and the events that reached the sink. The fixture creates the backend, window and
 * progress bar, and Recorder keeps each event as a short string for comparison. SendMessageW to a
 * window of the same thread runs its procedure at once, so most tests need no message loop. Posted
 * keys and timers do, and those tests call run() and need something to end it. The last two tests
 * use a backend without a window and ask about the system itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "platform/port/testing/recording_sink.h"
#include "platform/win32/win32_backend.h"

namespace qm::win32 {
namespace {

// Not the program's own, so that the classes found below are the ones the identity named.
const ProgramIdentity kTestProgram{.name = "qmtest", .displayName = "QmTest"};

// Records what the backend delivers; a close request ends the loop, and a proposed move onto an
// x of 1587 goes to 1592 instead, as a snap would.
struct Recorder : RecordingSink, TimerSink {
    // Must be set before a close request or the final tick arrives, as both call quit through it.
    Backend* backend = nullptr;
    int ticks = 0;
    // Zero means no tick ends the loop, because the count is raised to at least 1 before it is
    // compared.
    int quitAfterTicks = 0;

    void notify(const WindowEvent& event) override {
        RecordingSink::notify(event);
        if (std::holds_alternative<CloseRequested>(event)) backend->quit(0);
    }
    Point moveProposed(Point p) override {
        // Called to record the proposal; the answer given to the backend is the one on the next
        // line.
        RecordingSink::moveProposed(p);
        return p.x == 1587 ? Point{1592, p.y} : p;
    }
    void timerTick() override {
        // Differs from the 0 of a close request, so the result of run() tells which of the two
        // ended the loop.
        if (++ticks == quitAfterTicks) backend->quit(7);
    }
};

using Calls = std::vector<std::string>;

class Win32WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sink.backend = &backend;
        backend.setTitle("Quellmark");
        // Set before createWindow on purpose: the tooltip test depends on a font chosen while no
        // window exists.
        backend.setHintFont({"Tahoma", -13, kRed, true});
        backend.createWindow(sink, {100, 120, 328, 143}, "Quellmark", {});
        backend.createProgressBar({24, 24, 225, 25}, true);
        // The class names begin with the display name in kTestProgram, so changing that name means
        // changing these too.
        main = FindWindowW(L"QmTestWindow", L"Quellmark");
        application = FindWindowW(L"QmTestApplication", nullptr);
        ASSERT_TRUE(main && application);
    }
    // Looks the bar up on each call and gives null when the window has no progress bar.
    HWND bar() const { return FindWindowExW(main, nullptr, PROGRESS_CLASSW, nullptr); }

    Win32Backend backend{kTestProgram};
    Recorder sink;
    HWND main = nullptr;
    HWND application = nullptr;
};

// Device pixels only: the window takes the rectangle it is given; made at the resolution it was
// placed for, it reports no change of scale, and a new resolution reaches the sink once with the
// place the system proposes.
TEST_F(Win32WindowTest, TheWindowTakesItsDeviceBoundsAndReportsAChangeOfResolution) {
    RECT r{};
    GetWindowRect(main, &r);
    // GetWindowRect gives edges, so the size is worked out from them: a right edge of 428 less 100
    // is 328.
    EXPECT_EQ((Rect{r.left, r.top, r.right - r.left, r.bottom - r.top}),
              (Rect{100, 120, 328, 143}));
    EXPECT_EQ(sink.only("scale"), Calls{});
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(backend.displayScale().factor(), dpi / 96.0);
    // The size is the window's own at 1.5 times: 328 becomes 492, and 143 becomes 214.5, rounded
    // to 215.
    RECT suggested{300, 200, 300 + 492, 200 + 215};
    // Both halves of wParam carry the new resolution, 144 / 96 = 1.5. lParam points to the
    // proposed rectangle, whose corner appears in the record.
    SendMessageW(main, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(sink.only("scale"), Calls{"scale 1.5 300,200"});
}

TEST_F(Win32WindowTest, LayeredPopupOwnedByTheTitledApplicationWindow) {
    const LONG_PTR style = GetWindowLongPtrW(main, GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    // WS_CAPTION is made of WS_BORDER and WS_DLGFRAME, so having just one of them fails as well.
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU));
    EXPECT_TRUE(GetWindowLongPtrW(main, GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_EQ(GetWindow(main, GW_OWNER), application);
    wchar_t title[32] = {};
    GetWindowTextW(application, title, 32);
    EXPECT_STREQ(title, L"Quellmark");
    EXPECT_TRUE(GetClassLongPtrW(main, GCL_STYLE) & CS_DBLCLKS);

    backend.setLayered(kFuchsia, 123);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(main, &key, &alpha, &flags));
    EXPECT_EQ(key, RGB(255, 0, 255));
    EXPECT_EQ(alpha, 123);
    // The two work together: the key colour makes its pixels fully transparent, while alpha
    // applies to the rest of the window.
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY | LWA_ALPHA));
}

TEST_F(Win32WindowTest, PlacedAndMovedToSignedPositions) {
    RECT r{};
    GetWindowRect(main, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 120);
    EXPECT_EQ(r.right - r.left, 328);
    EXPECT_EQ(r.bottom - r.top, 143);
    backend.moveWindow({-50, 30});
    GetWindowRect(main, &r);
    EXPECT_EQ(r.left, -50);
    EXPECT_EQ(r.top, 30);
    // With no frame the client area starts at the window's corner: -50 + 5 = -45 and 30 + 6 = 36.
    EXPECT_EQ(backend.clientToScreen({5, 6}), (Point{-45, 36}));
}

// As another program or the system's move loop would move it: the framework adjusts the move
// before it takes effect and hears where the window ended; its own moves and changes of order
// or size alone propose nothing.
TEST_F(Win32WindowTest, AMoveByOthersIsAdjustedBeforeItTakesEffectAndReported) {
    SetWindowPos(main, nullptr, 1587, 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT r{};
    GetWindowRect(main, &r);
    EXPECT_EQ(r.left, 1592);
    EXPECT_EQ(r.top, 500);
    // The proposal holds the position asked for, and the report the one Recorder put in its place.
    const Calls once{"propose 1587,500", "moved 1592,500"};
    EXPECT_EQ(sink.calls, once);
    // With SWP_NOMOVE and SWP_NOSIZE the zeros are ignored and just the order may change, so no
    // call may be added.
    SetWindowPos(main, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(sink.calls, once);
}

TEST_F(Win32WindowTest, ADisplayChangeIsReported) {
    SendMessageW(main, WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 1024));
    EXPECT_EQ(sink.only("screens"), Calls{"screens"});
}

TEST_F(Win32WindowTest, MouseMessagesArriveWithSignedPointsAndTheirState) {
    SendMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 20));
    // Each coordinate is packed into 16 bits, -5 as 0xFFFB. Read without its sign it would arrive
    // as 65531.
    SendMessageW(main, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-5, -7));
    SendMessageW(main, WM_LBUTTONUP, 0, MAKELPARAM(400, -1));
    SendMessageW(main, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(11, 21));
    SendMessageW(main, WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(12, 22));
    // Shift states: kLeftButton 8, kShift 1, kRightButton 16, kDouble 64.
    EXPECT_EQ(sink.calls, (Calls{"down L 8 10,20", "move 9 -5,-7", "up L 0 400,-1",
                                 "down L 72 11,21", "down R 80 12,22"}));
}

TEST_F(Win32WindowTest, RightReleaseThenContextMenuAtTheScreenPoint) {
    // The default handling of a right release sends WM_CONTEXTMENU itself, in screen coordinates:
    // the window at 100,120 turns 30,40 into 130,160.
    SendMessageW(main, WM_RBUTTONUP, 0, MAKELPARAM(30, 40));
    // An lParam of -1 marks a menu asked for by keyboard, which has no point.
    SendMessageW(main, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(main), -1);
    // The bar hands its request to the window.
    SendMessageW(bar(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(bar()), MAKELPARAM(150, 170));
    EXPECT_EQ(sink.calls, (Calls{"up R 0 30,40", "menu 130,160", "menu keyboard", "menu 150,170"}));
}

TEST_F(Win32WindowTest, CancelledHoldIsReportedOnceAndOwnReleaseNever) {
    backend.setCapture(true);
    EXPECT_EQ(GetCapture(), main);
    // Windows sends this to end a mouse capture, for instance when a dialog comes up.
    SendMessageW(main, WM_CANCELMODE, 0, 0);
    EXPECT_EQ(sink.only("cancelled"), Calls{"cancelled"});
    EXPECT_EQ(GetCapture(), nullptr);
    backend.setCapture(true);
    backend.setCapture(false);
    EXPECT_EQ(GetCapture(), nullptr);
    // Still the single entry from the cancelled hold: releasing the capture through
    // setCapture(false) must add none.
    EXPECT_EQ(sink.only("cancelled"), Calls{"cancelled"});
}

TEST_F(Win32WindowTest, ProgressBarIsSmoothTakesItsValuesAndReportsMoves) {
    ASSERT_TRUE(bar());
    EXPECT_TRUE(GetWindowLongPtrW(bar(), GWL_STYLE) & PBS_SMOOTH);
    backend.setProgressRange(0, 1000);
    backend.setProgressPosition(250);
    EXPECT_EQ(SendMessageW(bar(), PBM_GETPOS, 0, 0), 250);
    // FALSE asks for the upper limit; TRUE would return the lower one.
    EXPECT_EQ(SendMessageW(bar(), PBM_GETRANGE, FALSE, 0), 1000);
    // The point stays relative to the bar: it is recorded as 7,-2 without the bar's offset of
    // 24,24 in the window.
    SendMessageW(bar(), WM_MOUSEMOVE, 0, MAKELPARAM(7, -2));
    EXPECT_EQ(sink.only("bar"), Calls{"bar move 0 7,-2"});
}

TEST_F(Win32WindowTest, SettingsChangeAndCloseRequestsReachTheSink) {
    // "intl" is the name Windows passes when regional settings change.
    SendMessageW(main, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    SendMessageW(application, WM_CLOSE, 0, 0);
    SendMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(sink.calls, (Calls{"settings", "close", "close"}));
    EXPECT_TRUE(IsWindow(main)) << "a close request destroys nothing";
}

// An unconsumed Alt+F4 goes on to the default handling, which closes; a consumed key goes
// nowhere.
TEST_F(Win32WindowTest, ConsumedKeysAreNotDispatched) {
    backend.showWindow();
    SetActiveWindow(main);
    ASSERT_EQ(GetActiveWindow(), main);
    // Bit 29 of a key message's lParam says that Alt is down; the 1 added when posting is the
    // repeat count.
    constexpr LPARAM kAltDown = LPARAM(1) << 29;
    for (const bool consume : {true, false}) {
        sink.consumedKey = consume ? VK_F4 : 0;
        sink.calls.clear();
        PostMessageW(main, WM_SYSKEYDOWN, VK_F4, kAltDown | 1);
        PostMessageW(main, WM_NULL, 0, 0);
        // A consumed key causes no close request, so the loop needs another way to end. WM_QUIT is
        // delivered after the messages already posted, so the key is still handled first.
        if (consume) PostQuitMessage(0);
        EXPECT_EQ(backend.run(), 0);
        const Calls keys = sink.only("key");
        ASSERT_EQ(keys.size(), 1u) << consume;
        // 115 is VK_F4. The rest of the entry is not compared.
        EXPECT_TRUE(keys[0].starts_with("key 115 ")) << keys[0];
        EXPECT_EQ(sink.only("close").size(), consume ? 0u : 1u) << consume;
    }
}

TEST_F(Win32WindowTest, TimersTickThroughTheLoopUntilStopped) {
    Recorder other;
    other.backend = &backend;
    const TimerId stopped = backend.startTimer(10, other);
    // Stopped before the loop runs, so its sink must not see a single tick.
    backend.stopTimer(stopped);
    sink.quitAfterTicks = 3;
    const TimerId running = backend.startTimer(1, sink);
    EXPECT_NE(running, stopped);
    EXPECT_EQ(backend.run(), 7);
    EXPECT_EQ(sink.ticks, 3);
    EXPECT_EQ(other.ticks, 0);
    backend.stopTimer(running);
}

TEST_F(Win32WindowTest, TooltipUsesTheHintFontSetBeforeTheWindowExisted) {
    HWND tooltip = nullptr;
    // The tooltip is a top-level window owned by the main one, not its child, so a search among
    // the children would miss it.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM found) {
            wchar_t name[64] = {};
            GetClassNameW(hwnd, name, 64);
            if (lstrcmpiW(name, TOOLTIPS_CLASSW) == 0) *reinterpret_cast<HWND*>(found) = hwnd;
            // TRUE continues the enumeration; the handle comes back through the pointer passed as
            // LPARAM.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tooltip));
    ASSERT_TRUE(tooltip);
    EXPECT_EQ(GetWindow(tooltip, GW_OWNER), main);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(tooltip, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    EXPECT_EQ(font.lfHeight, -13);
    // A minimum rather than an exact weight, as the kRed hint font was asked for in bold and
    // nothing more precise.
    EXPECT_GE(font.lfWeight, FW_BOLD);
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETTIPTEXTCOLOR, 0, 0), RGB(255, 0, 0));
    // Both delays are in milliseconds.
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 500);
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 2500);
    EXPECT_EQ(backend.hintFont(), (FontRequest{"Tahoma", -13, kRed, true}));
}

// The application's error report is owned by the application window, which keeps it above the
// widget and in the program's task; the About box has no owner. Either way the widget takes no
// input while the box is open.
TEST_F(Win32WindowTest, TheErrorBoxIsOwnedByTheApplicationWindowAndTheAboutBoxByNone) {
    const struct {
        MessageIcon icon;
        HWND owner;
    } cases[] = {{MessageIcon::Stop, application}, {MessageIcon::Information, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon == MessageIcon::Stop ? "error box" : "About box");
        struct {
            HWND box = nullptr;
            HWND owner = nullptr;
            // Starts as true, so the check below can pass only after the watcher has seen the
            // widget disabled.
            bool widgetEnabled = true;
        } seen;
        // messageBox blocks this thread, so the box is examined and closed from another one.
        std::thread watcher([&] {
            for (int i = 0; i < 500 && !seen.box; ++i, Sleep(10))
                seen.box = FindWindowW(L"#32770", L"Quellmark box");
            if (!seen.box) return;
            seen.owner = GetWindow(seen.box, GW_OWNER);
            seen.widgetEnabled = IsWindowEnabled(main);
            PostMessageW(seen.box, WM_COMMAND, IDOK, 0);
        });
        backend.messageBox("Cannot read it.", "Quellmark box", c.icon);
        watcher.join();
        ASSERT_TRUE(seen.box) << "no box came up";
        EXPECT_EQ(seen.owner, c.owner);
        EXPECT_FALSE(seen.widgetEnabled);
        EXPECT_TRUE(IsWindowEnabled(main)) << "enabled again once the box is closed";
        // As the owner, the application window is disabled with the error box and must be released
        // with it.
        EXPECT_TRUE(IsWindowEnabled(application));
    }
}

// The test runs on a display of its own, 1920 x 1080 with no panel (run_with_display.py).
TEST(Win32ScreenTest, PrimaryDisplayMonitorsAndTheWorkArea) {
    Win32Backend backend{kTestProgram};
    const Rect whole{0, 0, 1920, 1080};
    EXPECT_EQ(backend.primaryDisplay(), whole);
    EXPECT_EQ(backend.monitorBounds(), std::vector<Rect>{whole});
    // The rectangle ends at x 1900 and y 1020, inside the display. With no panel the work area is
    // the whole screen.
    EXPECT_EQ(backend.workAreaFor({1572, 877, 328, 143}), whole);
    // Far off every monitor: the nearest one's.
    EXPECT_EQ(backend.workAreaFor({100000, 100000, 328, 143}), whole);
}

TEST(Win32MemoryTest, CountsAreTheSystemsAndConsistent) {
    Win32Backend backend{kTestProgram};
    const MemoryStatus status = backend.memoryStatus();
    // The figures depend on the machine, so the test checks relations between them instead of
    // values.
    EXPECT_GT(status.totalPhys, 0u);
    EXPECT_LE(status.availPhys, status.totalPhys);
    EXPECT_GT(status.totalPageFile, 0u);
}

}  // namespace
}  // namespace qm::win32
