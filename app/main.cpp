#include <exception>

#include "app/project2.h"
#include "platform/backend_factory.h"

int main(int argc, char** argv) {
    try {
        auto backend = qm::createPlatformBackend(argc, argv);
        return qm::runProject2(*backend);
    } catch (const std::exception& error) {
        qm::reportEscapedError(error);
    }
    return 1;
}
