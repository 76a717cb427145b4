/*
 * Creates the platform backend and runs the program on it; a standard exception that escapes
 * either step is reported and gives exit status 1.
 */
#include <exception>

#include "app/project2.h"
#include "platform/port/backend_factory.h"
#include "platform/port/program_identity.h"

int main(int argc, char** argv) {
    const qm::ProgramIdentity identity{.name = "quellmark", .displayName = "Quellmark"};
    try {
        auto backend = qm::createPlatformBackend(identity, argc, argv);
        return qm::runProject2(*backend);
    } catch (const std::exception& error) {
        qm::reportEscapedError(identity, error);
    }
    return 1;
}
