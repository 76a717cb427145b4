/*
 * Asks Windows for memory figures, the decimal separator and the start mode afresh on each call,
 * keeping nothing in between.
 */
#include "platform/win32/win32_system_state.h"

#include "platform/win32/win32_utf16.h"

namespace qm::win32 {

MemoryStatus readMemoryStatus() {
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx requires the structure's size to be set before the call.
    status.dwLength = sizeof status;
    GlobalMemoryStatusEx(&status);
    return {status.ullTotalPhys, status.ullAvailPhys, status.ullTotalPageFile,
            status.ullAvailPageFile};
}

std::string readDecimalSeparator() {
    wchar_t buffer[8] = {};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 8);
    // The length counts the terminating null: a comma gives 2, so one character is converted,
    // while 0 means failure and 1 an empty separator.
    if (length <= 1) return {};
    return toUtf8(std::wstring_view(buffer, length - 1));
}

StartMode startModeFor(const STARTUPINFOW& startup) {
    // wShowWindow has a meaning only when this flag is set.
    if (!(startup.dwFlags & STARTF_USESHOWWINDOW)) return StartMode::Normal;
    switch (startup.wShowWindow) {
        case SW_SHOWMAXIMIZED:
            return StartMode::Maximized;
        case SW_SHOWMINNOACTIVE:
            return StartMode::Minimized;
        default:
            return StartMode::Normal;
    }
}

StartMode startModeOfProcess() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return startModeFor(startup);
}

}  // namespace qm::win32
