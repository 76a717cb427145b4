#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/port/backend.h"
#include "platform/port/program_identity.h"
#include "platform/win32/win32_application_window.h"
#include "platform/win32/win32_dib_cache.h"
#include "platform/win32/win32_dpi.h"
#include "platform/win32/win32_font_cache.h"
#include "platform/win32/win32_main_window.h"
#include "platform/win32/win32_text_measure.h"
#include "platform/win32/win32_timers.h"

namespace qm::win32 {

// The framework's platform on the Win32 API. It translates calls into Win32 calls and owns the
// windows; the message loop is its own, modal loops (menus, message boxes) are the system's.
// It works in device pixels only, below the scaling seam, to which it reports its window's
// resolution.
class Win32Backend final : public Backend {
  public:
    explicit Win32Backend(const ProgramIdentity& identity);
    ~Win32Backend() override;

    void setTitle(const std::string& title) override { application_.setTitle(title); }
    int run() override;
    void quit(int exitStatus) override { PostQuitMessage(exitStatus); }
    [[noreturn]] void exitProcess(int exitStatus) override;

    void createWindow(WindowSink& sink, const Rect& bounds, const std::string& caption,
                      std::span<const std::uint8_t> icon) override;
    void showWindow() override;
    void setLayered(Rgb key, std::uint8_t alpha) override { window().setLayered(key, alpha); }
    void moveWindow(Point topLeft) override { window().move(topLeft); }
    void resizeWindow(Size size) override { window().resize(size); }
    void setProgressBarBounds(const Rect& bounds) override { bar().setBounds(bounds); }
    void invalidate(const Rect& client) override { window().invalidate(client); }
    Size textExtent(const FontRequest& font, std::string_view utf8) override;
    void setCapture(bool hold) override { window().setCapture(hold); }
    void setHelpCursorArea(const Rect& client) override { window().setHelpCursorArea(client); }
    Point clientToScreen(Point client) override { return window().clientToScreen(client); }

    void createProgressBar(const Rect& bounds, bool smooth) override;
    void setProgressRange(int min, int max) override { bar().setRange(min, max); }
    void setProgressPosition(int position) override { bar().setPosition(position); }

    void setHintFont(const FontRequest& font) override;
    FontRequest hintFont() override;

    TimerId startTimer(unsigned intervalMs, TimerSink& sink) override;
    void stopTimer(TimerId id) override { timers_.stop(id); }

    std::optional<std::size_t> trackPopupMenu(const std::vector<MenuEntry>& items,
                                              Point screen) override;
    void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) override;

    // The window's monitor, or before the window exists the primary one, where it starts.
    DisplayScale displayScale() override {
        return window_ ? windowScale(window_->handle()) : primaryMonitorScale();
    }
    Rect primaryDisplay() override;
    std::vector<Rect> monitorBounds() override;
    Rect workAreaFor(const Rect& window) override;

    MemoryStatus memoryStatus() override;
    std::string decimalSeparator() override;

    bool accessibilityListening() override;
    void accessibleChanged(std::size_t child) override;

  private:
    MainWindow& window() const;
    ProgressBar& bar() const;
    void applyHintFont();

    std::wstring mainWindowClass_;
    // Declared before the windows, which draw with them.
    FontCache fonts_;
    DibCache pictures_;
    TextMeasure measure_;
    Timers timers_;
    ApplicationWindow application_;
    std::optional<FontRequest> hintFont_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace qm::win32
