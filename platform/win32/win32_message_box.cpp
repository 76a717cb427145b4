#include "platform/win32/win32_message_box.h"

#include "platform/error_text.h"
#include "platform/win32/win32_utf16.h"

namespace qm::win32 {

UINT messageBoxStyle(MessageIcon icon) {
    return MB_OK | MB_TASKMODAL | (icon == MessageIcon::Stop ? MB_ICONHAND : MB_ICONINFORMATION);
}

void showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
    MessageBoxW(nullptr, toUtf16(text).c_str(), toUtf16(caption).c_str(), messageBoxStyle(icon));
}

std::string fatalErrorText(const std::string& errorClass, const std::string& message,
                           const std::string& module) {
    return "Exception " + errorClass + " in module " + module + ".\n" + errorReportText(message);
}

}  // namespace qm::win32
