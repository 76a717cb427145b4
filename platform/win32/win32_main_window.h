#pragma once

#include <memory>
#include <string>

#include "platform/port/backend.h"
#include "platform/win32/win32_api.h"
#include "platform/win32/win32_back_buffer.h"
#include "platform/win32/win32_dib_cache.h"
#include "platform/win32/win32_font_cache.h"
#include "platform/win32/win32_progress_bar.h"
#include "platform/win32/win32_tooltip.h"
#include "platform/win32/win32_update_region.h"

namespace qm::win32 {

class WindowAccessible;

// The widget's window: a borderless layered popup owned by the application window. Every
// message becomes one call of the sink; nothing here knows what the widget does with it.
// Everything here is in device pixels: the scaling seam above maps them for the framework.
class MainWindow {
  public:
    MainWindow(WindowSink& sink, const Rect& bounds, const std::string& caption, HWND owner,
               FontCache& fonts, DibCache& pictures, const std::wstring& className);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND handle() const { return hwnd_; }
    WindowSink& sink() const { return sink_; }
    Point topLeft() const;
    void show(int showCommand);
    void setLayered(Rgb key, std::uint8_t alpha);
    void move(Point topLeft);
    void resize(Size size);
    void invalidate(const Rect& client);
    void setCapture(bool hold);
    void setHelpCursorArea(const Rect& client) { helpCursorArea_ = client; }
    Point clientToScreen(Point client) const;
    void createProgressBar(const Rect& bounds, bool smooth);
    ProgressBar* progressBar() const { return progressBar_.get(); }
    void setHintFont(HFONT font, Rgb color);

    // The message loop offers every key press here before dispatching it; true when the
    // widget consumed it as a shortcut.
    bool offerKey(const MSG& message);

    void attach(HWND hwnd) { hwnd_ = hwnd; }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    LRESULT OnPaint();
    LRESULT OnButtonDown(MouseButton button, WPARAM wParam, LPARAM lParam, bool isDouble);
    LRESULT OnButtonUp(MouseButton button, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnContextMenu(LPARAM lParam);
    LRESULT OnCancelMode();
    LRESULT OnCaptureChanged(LPARAM lParam);
    LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
    LRESULT OnNotify(LPARAM lParam);
    LRESULT OnSettingChange();
    LRESULT OnClose();
    LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnWindowPosChanging(LPARAM lParam);
    LRESULT OnWindowPosChanged(LPARAM lParam);
    LRESULT OnDisplayChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
    Size clientSize() const;

    WindowSink& sink_;
    FontCache& fonts_;
    DibCache& pictures_;
    HWND owner_;
    HWND hwnd_ = nullptr;
    BackBuffer backBuffer_;
    UpdateRegion updateRegion_;
    std::unique_ptr<Tooltip> tooltip_;
    std::unique_ptr<ProgressBar> progressBar_;
    Rect helpCursorArea_;
    bool holdingMouse_ = false;
    // What screen readers ask, made on their first question.
    WindowAccessible* accessible_ = nullptr;
};

}  // namespace qm::win32
