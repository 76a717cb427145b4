#include "platform/backend_factory.h"
#include "platform/win32/win32_backend.h"
#include "platform/win32/win32_message_box.h"
#include "platform/win32/win32_utf16.h"
#include "platform/win32/win32_window_class.h"

namespace qm {

std::unique_ptr<Backend> createPlatformBackend(int, char**) {
    return std::make_unique<win32::Win32Backend>();
}

void reportFatalStartupError(const char* errorClass, const char* message) {
    const std::string text =
        win32::fatalErrorText(errorClass, message, win32::toUtf8(win32::moduleBaseName()));
    MessageBoxW(nullptr, win32::toUtf16(text).c_str(), L"Application Error",
                MB_OK | MB_TASKMODAL | MB_ICONERROR);
}

}  // namespace qm
