/*
 * Registers and names window classes, and identifies the running program's module and file name.
 */
#include "platform/win32/win32_window_class.h"

#include "platform/port/exception.h"
#include "platform/win32/win32_utf16.h"

namespace qm::win32 {

void registerWindowClass(const WNDCLASSEXW& windowClass) {
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw Exception("Cannot register the window class");
}

std::wstring windowClassName(const ProgramIdentity& identity, std::wstring_view role) {
    return toUtf16(identity.displayName) + std::wstring(role);
}

HINSTANCE moduleInstance() {
    return GetModuleHandleW(nullptr);
}

std::wstring moduleBaseName() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring full(path);
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // returned.
    return full.substr(full.find_last_of(L"\\/") + 1);
}

}  // namespace qm::win32
