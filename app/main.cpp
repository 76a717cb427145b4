#include <exception>

#include "app/project2.h"
#include "platform/backend_factory.h"
#include "platform/exception.h"

int main(int argc, char** argv) {
    try {
        auto backend = qm::createPlatformBackend(argc, argv);
        return qm::runProject2(*backend);
    } catch (const qm::Exception& error) {
        qm::reportFatalStartupError("Exception", error.what());
    } catch (const std::exception& error) {
        qm::reportFatalStartupError("std::exception", error.what());
    }
    return 1;
}
