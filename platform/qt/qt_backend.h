#pragma once

#include <QApplication>
#include <memory>
#include <string>

#include "platform/linux/proc_meminfo.h"
#include "platform/port/backend.h"
#include "platform/port/program_identity.h"
#include "platform/qt/qt_accessibility_state.h"
#include "platform/qt/qt_bitmaps.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_held_ticks.h"
#include "platform/qt/qt_screens.h"
#include "platform/qt/qt_timers.h"
#include "platform/qt/qt_x11_system_move.h"

// Declared outside the namespace because it is a C type; a pointer is all this header needs, so
// the xcb headers stay out of it.
struct xcb_connection_t;

namespace qm {

class QtWindow;

// The Linux platform: Qt Widgets on X11.
class QtBackend final : public Backend {
  public:
    // `programPath` is what Qt takes for argv[0].
    QtBackend(const ProgramIdentity& identity, std::string programPath);
    ~QtBackend() override;

    void setTitle(const std::string& title) override;
    int run() override;
    void quit(int exitStatus) override;
    [[noreturn]] void exitProcess(int exitStatus) override;

    void createWindow(WindowSink& sink, const Rect& bounds, const std::string& caption,
                      std::span<const std::uint8_t> icon) override;
    void showWindow() override;
    void setLayered(Rgb key, std::uint8_t alpha) override;
    void moveWindow(Point topLeft) override;
    void invalidate(const Rect& client) override;
    Size textExtent(const FontRequest& font, std::string_view utf8) override;
    int textAdvance64(const FontRequest& font, std::string_view utf8) override;
    // widths64[i] receives the width of the first lengths[i] bytes of the text, so widths64 must
    // have room for as many values as lengths.
    void textAdvances64(const FontRequest& font, std::string_view utf8,
                        std::span<const std::size_t> lengths, std::span<int> widths64) override;
    Size textExtentAndAdvances64(const FontRequest& font, std::string_view utf8,
                                 std::span<const std::size_t> lengths,
                                 std::span<int> widths64) override;
    std::optional<TextSpan> textInkChange(const FontRequest& font, std::string_view before,
                                          std::string_view after) override;
    void setCapture(bool hold) override;
    std::optional<int> systemMoveDistance() override;
    bool startSystemMove(Point pressClient) override;
    void setHelpCursorArea(const Rect& client) override;
    Point clientToScreen(Point client) override;

    void createProgressBar(const Rect& bounds, bool smooth) override;
    void setProgressRange(int min, int max) override;
    void setProgressPosition(int position) override;

    void setHintFont(const FontRequest& font) override;
    FontRequest hintFont() override;

    TimerId startTimer(unsigned intervalMs, TimerSink& sink) override;
    void stopTimer(TimerId id) override;

    std::optional<std::size_t> trackPopupMenu(const std::vector<MenuEntry>& items,
                                              Point screen) override;
    void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) override;

    Rect primaryDisplay() override;
    std::vector<Rect> monitorBounds() override;
    Rect workAreaFor(const Rect& window) override;

    MemoryStatus memoryStatus() override { return meminfo_.sample(); }
    void memoryStatusUnchanged(const MemoryStatus& shown) override { held_.unchanged(shown); }
    std::string decimalSeparator() override;

    bool accessibilityListening() override;
    void accessibleChanged(std::size_t child) override;

  private:
    // Asked for on every change of a caption.
    QtWindow& window() {
        // Turns a call made before createWindow into an exception instead of a null dereference.
        if (!window_) noWindow();
        return *window_;
    }
    [[noreturn]] static void noWindow();
    // Once per pass of the loop, in nested loops too, as it is about to wait: the pass's
    // changes are painted, then every X request made is sent; then the readout's ticks may be
    // held.
    void beforeWait();

    // QApplication keeps references to these three for its whole life.
    std::string programPath_;
    int argc_ = 1;
    char* argv_[2];
    QApplication application_;
    QtAccessibilityState accessibility_;
    QtFonts fonts_;
    QtBitmaps bitmaps_;
    QtTimers timers_;
    QtScreenGeometry screens_;
    ProcMeminfo meminfo_;
    // Read by the held ticks' watch only, on its own thread.
    ProcMeminfo watchedMeminfo_;
    QtHeldTicks held_{timers_, [this] { return watchedMeminfo_.sample(); }};
    std::unique_ptr<QtWindow> window_;
    xcb_connection_t* x11_;
    QtX11SystemMove systemMove_;
};

}  // namespace qm
