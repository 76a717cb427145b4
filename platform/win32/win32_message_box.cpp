#include "platform/win32/win32_message_box.h"

#include <vector>

#include "platform/port/error_text.h"
#include "platform/win32/win32_utf16.h"
#include "platform/win32/win32_window_class.h"

namespace qm::win32 {

UINT messageBoxStyle(MessageIcon icon) {
    return MB_OK | MB_TASKMODAL | (icon == MessageIcon::Stop ? MB_ICONHAND : MB_ICONINFORMATION);
}

namespace {

// A box with an owner disables only the owner, whatever its style asks: the thread's other
// windows are disabled here for as long as it is open, as the box does without an owner.
class ThreadWindowsDisabled {
  public:
    ThreadWindowsDisabled() { EnumThreadWindows(GetCurrentThreadId(), &disable, listParam()); }
    ~ThreadWindowsDisabled() {
        for (HWND window : disabled_) EnableWindow(window, TRUE);
    }
    ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
    ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;

  private:
    LPARAM listParam() { return reinterpret_cast<LPARAM>(&disabled_); }
    static BOOL CALLBACK disable(HWND window, LPARAM list) {
        // EnableWindow answers whether the window was disabled before.
        if (!EnableWindow(window, FALSE))
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    }

    std::vector<HWND> disabled_;
};

}  // namespace

void showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                    HWND owner) {
    const std::wstring wideText = toUtf16(text);
    const std::wstring wideCaption = toUtf16(caption);
    if (!owner) {
        MessageBoxW(nullptr, wideText.c_str(), wideCaption.c_str(), messageBoxStyle(icon));
        return;
    }
    const ThreadWindowsDisabled disabled;
    MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), messageBoxStyle(icon));
}

std::string lastResortText(const std::exception& error) {
    return qm::lastResortText(error, toUtf8(moduleBaseName()));
}

void showLastResortBox(const std::exception& error) {
    MessageBoxW(nullptr, toUtf16(lastResortText(error)).c_str(),
                toUtf16(kLastResortCaption).c_str(), MB_OK | MB_TASKMODAL | MB_ICONERROR);
}

}  // namespace qm::win32
