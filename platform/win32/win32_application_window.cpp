/*
 * Creates the zero-size window behind the taskbar button and turns the button's minimise, restore
 * and close into actions on the widget. Until setMainWindow supplies the widget and the sink, size
 * changes only update minimised_ and a close request goes nowhere. That flag links showButton to
 * onSize: showing the button minimised brings the WM_SIZE that sets it, so a later restore shows
 * the widget.
 */
#include "platform/win32/win32_application_window.h"

#include "platform/port/exception.h"
#include "platform/win32/win32_utf16.h"
#include "platform/win32/win32_window_class.h"
#include "platform/win32/win32_window_icon.h"

namespace qm::win32 {

ApplicationWindow::ApplicationWindow(const std::wstring& className) {
    registerForwardingClass<ApplicationWindow>(className);
    // Zero size at the centre of the primary display: present for the taskbar, never seen.
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;
    // The result is only tested, so hwnd_ must be set through attach() during creation, reached by
    // the `this` passed as last argument.
    if (!CreateWindowExW(0, className.c_str(), moduleBaseName().c_str(), style, x, y, 0, 0, nullptr,
                         nullptr, moduleInstance(), this))
        throw Exception("Cannot create the application window");
    applyMainIcon(hwnd_);
    reduceSystemMenu();
}

ApplicationWindow::~ApplicationWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
}

void ApplicationWindow::reduceSystemMenu() {
    // FALSE gets this window's own copy of the menu, which can be changed freely.
    HMENU menu = GetSystemMenu(hwnd_, FALSE);
    if (!menu) return;
    for (const UINT command : {SC_MAXIMIZE, SC_SIZE, SC_MOVE})
        DeleteMenu(menu, command, MF_BYCOMMAND);
}

void ApplicationWindow::setTitle(const std::string& title) {
    SetWindowTextW(hwnd_, toUtf16(title).c_str());
}

void ApplicationWindow::setMainWindow(HWND mainWindow, WindowSink& sink) {
    mainWindow_ = mainWindow;
    sink_ = &sink;
}

void ApplicationWindow::showButton(bool minimised) {
    ShowWindow(hwnd_, minimised ? SW_SHOWMINNOACTIVE : SW_SHOWNA);
}

LRESULT ApplicationWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            return onSize(wParam, lParam);
        case WM_CLOSE:
            return onClose();
        default:
            return DefWindowProcW(hwnd_, message, wParam, lParam);
    }
}

// Minimising the button hides the widget; restoring it shows the widget again, however the
// minimise or restore was asked for (taskbar, system menu, another program).
LRESULT ApplicationWindow::onSize(WPARAM wParam, LPARAM lParam) {
    // Only a change of state acts: when the button is first shown unminimised, minimised_ is still
    // false, so neither branch runs and the widget is not shown early.
    if (wParam == SIZE_MINIMIZED && !minimised_) {
        minimised_ = true;
        if (mainWindow_) ShowWindow(mainWindow_, SW_HIDE);
    } else if (wParam != SIZE_MINIMIZED && minimised_) {
        minimised_ = false;
        if (mainWindow_) {
            ShowWindow(mainWindow_, SW_SHOW);
            SetForegroundWindow(mainWindow_);
        }
    }
    return DefWindowProcW(hwnd_, WM_SIZE, wParam, lParam);
}

LRESULT ApplicationWindow::onClose() {
    // DefWindowProcW would destroy the window; returning 0 keeps it and leaves the decision to the
    // sink.
    if (sink_) sink_->notify(CloseRequested{});
    return 0;
}

}  // namespace qm::win32
