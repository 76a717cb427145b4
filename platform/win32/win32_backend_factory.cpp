#include "platform/port/backend_factory.h"
#include "platform/scaling/scaled_backend.h"
#include "platform/win32/win32_backend.h"
#include "platform/win32/win32_message_box.h"
#include "platform/win32/win32_system_library.h"

namespace qm {

std::unique_ptr<Backend> createPlatformBackend(const ProgramIdentity& identity, int, char**) {
    // Before anything loads a DLL on demand.
    win32::restrictDllSearch();
    // The Windows backend speaks device pixels; the framework above the seam, design pixels.
    return std::make_unique<ScaledBackend>(std::make_unique<win32::Win32Backend>(identity));
}

void reportEscapedError(const ProgramIdentity&, const std::exception& error) {
    win32::showLastResortBox(error);
}

}  // namespace qm
