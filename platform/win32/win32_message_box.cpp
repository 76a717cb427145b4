#include "platform/win32/win32_message_box.h"

#include "platform/error_text.h"
#include "platform/win32/win32_utf16.h"
#include "platform/win32/win32_window_class.h"

namespace qm::win32 {

UINT messageBoxStyle(MessageIcon icon) {
    return MB_OK | MB_TASKMODAL | (icon == MessageIcon::Stop ? MB_ICONHAND : MB_ICONINFORMATION);
}

void showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
    MessageBoxW(nullptr, toUtf16(text).c_str(), toUtf16(caption).c_str(), messageBoxStyle(icon));
}

std::string lastResortText(const std::exception& error) {
    return qm::lastResortText(error, toUtf8(moduleBaseName()));
}

void showLastResortBox(const std::exception& error) {
    MessageBoxW(nullptr, toUtf16(lastResortText(error)).c_str(),
                toUtf16(kLastResortCaption).c_str(), MB_OK | MB_TASKMODAL | MB_ICONERROR);
}

}  // namespace qm::win32
