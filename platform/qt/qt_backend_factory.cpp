#include <cstdio>

#include "platform/port/backend_factory.h"
#include "platform/port/error_text.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_x11_display.h"

namespace qm {

std::unique_ptr<Backend> createPlatformBackend(const ProgramIdentity& identity, int argc,
                                               char** argv) {
    preferX11Platform();
    requireX11Display();
    return std::make_unique<QtBackend>(identity, argc > 0 && argv[0] ? argv[0] : identity.name);
}

// Standard error always, for a start from a terminal; the box too where a display opens, for a
// start from the desktop's menu.
void reportEscapedError(const ProgramIdentity& identity, const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", identity.displayName.c_str(), error.what());
    if (x11DisplayOpens()) showLastResortBox(identity.name, errorReportText(error.what()));
}

}  // namespace qm
