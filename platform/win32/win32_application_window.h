#pragma once

#include <string>

#include "platform/port/backend.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

// The hidden owner of the widget's window. It is "shown" at zero size, which gives the program
// its taskbar button with the title and the main icon; the button's Close command and
// minimise/restore arrive here. The widget's window is owned by it, so it has no button of its
// own.
class ApplicationWindow {
  public:
    explicit ApplicationWindow(const std::wstring& className);
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    HWND handle() const { return hwnd_; }
    void setTitle(const std::string& title);
    // The widget's window, which follows the button's minimise and restore, and the sink that
    // takes the close request.
    void setMainWindow(HWND mainWindow, WindowSink& sink);
    // Makes the button appear; minimised leaves the widget hidden until restored.
    void showButton(bool minimised);

    void attach(HWND hwnd) { hwnd_ = hwnd; }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    LRESULT onSize(WPARAM wParam, LPARAM lParam);
    LRESULT onClose();
    void reduceSystemMenu();

    HWND hwnd_ = nullptr;
    HWND mainWindow_ = nullptr;
    WindowSink* sink_ = nullptr;
    bool minimised_ = false;
};

}  // namespace qm::win32
