#include <cstdio>

#include "platform/backend_factory.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_x11_display.h"

namespace qm {

std::unique_ptr<Backend> createPlatformBackend(int argc, char** argv) {
    preferX11Platform();
    requireX11Display();
    return std::make_unique<QtBackend>(argc > 0 && argv[0] ? argv[0] : "quellmark");
}

void reportFatalStartupError(const char*, const char* message) {
    std::fprintf(stderr, "Quellmark: %s\n", message);
}

}  // namespace qm
