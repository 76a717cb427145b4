#include <cstdio>

#include "platform/backend_factory.h"
#include "platform/error_text.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_x11_display.h"

namespace qm {

std::unique_ptr<Backend> createPlatformBackend(int argc, char** argv) {
    preferX11Platform();
    requireX11Display();
    return std::make_unique<QtBackend>(argc > 0 && argv[0] ? argv[0] : "quellmark");
}

// Standard error always, for a start from a terminal; the box too where a display opens, for a
// start from the desktop's menu.
void reportEscapedError(const std::exception& error) {
    std::fprintf(stderr, "Quellmark: %s\n", error.what());
    if (x11DisplayOpens()) showLastResortBox(errorReportText(error.what()));
}

}  // namespace qm
