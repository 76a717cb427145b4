#pragma once

#include <string>
#include <string_view>

#include "platform/port/program_identity.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

HINSTANCE moduleInstance();
// The program file's name without its folder, e.g. quellmark.exe.
std::wstring moduleBaseName();

// A window procedure that hands every message to the object passed as the creation parameter:
// the object is attached to its HWND (GWLP_USERDATA) at WM_NCCREATE, so no state lives outside
// it. T provides attach(HWND) and LRESULT handleMessage(UINT, WPARAM, LPARAM).
template <class T>
LRESULT CALLBACK forwardingProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->attach(hwnd);
    }
    auto* self = reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    return self->handleMessage(message, wParam, lParam);
}

// Registers a class once per process; a second registration of the same name is not an error.
void registerWindowClass(const WNDCLASSEXW& windowClass);

// Registers, once per process, the class `name` of this module whose procedure hands every
// message to T (see forwardingProcedure), with the arrow cursor and `style`.
template <class T>
void registerForwardingClass(const std::wstring& name, UINT style = 0) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = forwardingProcedure<T>;
    windowClass.hInstance = moduleInstance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name.c_str();
    registerWindowClass(windowClass);
}

// The name of the program's window class for `role`: "QuellmarkWindow" for "Window".
std::wstring windowClassName(const ProgramIdentity& identity, std::wstring_view role);

}  // namespace qm::win32
