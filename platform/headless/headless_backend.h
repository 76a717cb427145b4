#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/port/backend.h"
#include "platform/port/monitor_pick.h"

namespace qm {

// Thrown by exitProcess, so a test can observe the end of the process. Deliberately not a
// std::exception: no error report may swallow it.
struct HeadlessExit {
    int status;
};

// An in-process platform with a virtual clock and scripted screens, menus and boxes. It records
// every call that a user would see the effect of.
class HeadlessBackend : public Backend {
  public:
    struct LayeredCall {
        Rgb key;
        std::uint8_t alpha;
    };
    struct MessageBoxCall {
        std::string text;
        std::string caption;
        MessageIcon icon;
    };
    struct MenuCall {
        std::vector<MenuEntry> items;
        Point at;
    };

    // Scripted platform state. The primary display is displaySize at displayOrigin.
    Size displaySize{1920, 1080};
    Point displayOrigin{0, 0};
    std::vector<Monitor> monitors{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
    std::function<MemoryStatus()> memorySource = [] { return MemoryStatus{}; };
    std::string separator = ".";
    FontRequest systemHintFont{"Sans", -12, {0, 0, 0}, false};
    std::size_t timerLimit = 64;
    // The display scale reported to a scaling seam above; the pixels here are then its device's.
    DisplayScale scale;
    // The scale of the monitor the window turns out to be made on, where it is not `scale`: the
    // window then reports the change as it is made.
    std::optional<DisplayScale> madeAtScale;
    // Where set, the window manager offers to move the window for left-button drags that have
    // gone this far.
    std::optional<int> systemMoveAfter;
    // The button is up by the time a drag is handed over: the window manager takes none.
    bool systemMoveRefused = false;
    // The nested loop of a message box: runs while the box is "open".
    std::function<void(const MessageBoxCall&)> onMessageBox;
    // Chooses a menu item, or none.
    std::function<std::optional<std::size_t>(const MenuCall&)> onMenu;

    // Observations.
    WindowSink* sink = nullptr;
    Rect windowBounds;
    std::string windowCaption;
    std::string title;
    bool shown = false;
    bool captured = false;
    // The press points of the drags handed to the window manager.
    std::vector<Point> systemMoves;
    std::vector<LayeredCall> layered;
    std::vector<Point> moves;
    std::vector<Rect> invalidated;
    std::vector<std::pair<int, int>> progressRanges;
    std::vector<int> progressPositions;
    Rect progressBounds;
    std::optional<FontRequest> appliedHintFont;
    std::vector<MessageBoxCall> messageBoxes;
    // How many ticks said they changed nothing, and the status the last one had. Counted, not
    // kept: benchmarks and endurance runs tick millions of times.
    std::uint64_t unchangedTicks = 0;
    std::optional<MemoryStatus> lastUnchanged;
    std::vector<MenuCall> menus;
    Rect helpCursorArea;
    std::optional<int> quitStatus;
    int openBoxes = 0;
    // Whether assistive technology listens, and how often the framework asked.
    bool listening = false;
    int listeningAsked = 0;
    struct AccessibleNotice {
        std::uint64_t at;
        std::size_t child;
        AccessibleChild state;  // the child as the notice's receiver would read it then
    };
    std::vector<AccessibleNotice> accessibleNotices;

    // Someone else moves the window, as a window manager or another program would; the sink
    // hears of it as the platform would report it.
    void moveByOthers(Point topLeft, bool settled = true);
    // A move that the platform lets the window adjust before it takes effect; returns where the
    // window ended up.
    Point proposeMove(Point topLeft);
    // The monitors change (one unplugged, a resolution lowered); the sink is told.
    void changeMonitors(std::vector<Monitor> now, Rect primary);
    // The window reached a monitor of another scale, the platform proposing its new top-left.
    void changeScale(DisplayScale now, Point topLeft);

    // The virtual clock, in milliseconds.
    std::uint64_t now() const { return now_; }
    // Moves the clock on, delivering every tick that falls due, in due order; timers due at the
    // same moment tick in the order they were started.
    void advance(std::uint64_t ms);
    // Delivers one tick of this timer now, whatever its period.
    void tick(TimerId id);
    std::optional<unsigned> timerInterval(TimerId id) const;
    std::vector<TimerId> runningTimers() const;

    // Backend
    void setTitle(const std::string& text) override { title = text; }
    int run() override;
    void quit(int exitStatus) override { quitStatus = exitStatus; }
    [[noreturn]] void exitProcess(int exitStatus) override { throw HeadlessExit{exitStatus}; }
    void createWindow(WindowSink& windowSink, const Rect& bounds, const std::string& caption,
                      std::span<const std::uint8_t> icon) override;
    void showWindow() override { shown = true; }
    void setLayered(Rgb key, std::uint8_t alpha) override { layered.push_back({key, alpha}); }
    void moveWindow(Point topLeft) override;
    void resizeWindow(Size size) override;
    void setProgressBarBounds(const Rect& bounds) override { progressBounds = bounds; }
    void invalidate(const Rect& client) override { invalidated.push_back(client); }
    Size textExtent(const FontRequest& font, std::string_view utf8) override;
    void setCapture(bool hold) override { captured = hold; }
    std::optional<int> systemMoveDistance() override { return systemMoveAfter; }
    bool startSystemMove(Point pressClient) override {
        if (systemMoveRefused) return false;
        captured = false;
        systemMoves.push_back(pressClient);
        return true;
    }
    void setHelpCursorArea(const Rect& client) override { helpCursorArea = client; }
    Point clientToScreen(Point client) override;
    void createProgressBar(const Rect& bounds, bool smooth) override;
    void setProgressRange(int min, int max) override { progressRanges.emplace_back(min, max); }
    void setProgressPosition(int position) override { progressPositions.push_back(position); }
    void setHintFont(const FontRequest& font) override { appliedHintFont = font; }
    FontRequest hintFont() override { return appliedHintFont.value_or(systemHintFont); }
    TimerId startTimer(unsigned intervalMs, TimerSink& timerSink) override;
    void stopTimer(TimerId id) override { timers_.erase(id); }
    std::optional<std::size_t> trackPopupMenu(const std::vector<MenuEntry>& items,
                                              Point screen) override;
    void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) override;
    DisplayScale displayScale() override { return scale; }
    Rect primaryDisplay() override;
    std::vector<Rect> monitorBounds() override;
    Rect workAreaFor(const Rect& window) override { return pickWorkArea(monitors, window); }
    MemoryStatus memoryStatus() override { return memorySource(); }
    void memoryStatusUnchanged(const MemoryStatus& shown) override {
        ++unchangedTicks;
        lastUnchanged = shown;
    }
    std::string decimalSeparator() override { return separator; }
    bool accessibilityListening() override {
        ++listeningAsked;
        return listening;
    }
    void accessibleChanged(std::size_t child) override;

  private:
    struct Timer {
        unsigned interval;
        std::uint64_t due;
        TimerSink* sink;
    };
    std::optional<TimerId> nextDue(std::uint64_t until) const;
    std::map<TimerId, Timer> timers_;
    TimerId nextId_ = 1;
    std::uint64_t now_ = 0;
};

}  // namespace qm
