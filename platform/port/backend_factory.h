#pragma once

#include <exception>
#include <memory>

#include "platform/port/backend.h"
#include "platform/port/program_identity.h"

namespace qm {

// Each platform backend defines this. Throws qm::Exception when the platform cannot start
// (no display, for instance).
std::unique_ptr<Backend> createPlatformBackend(const ProgramIdentity& identity, int argc,
                                               char** argv);

// The platform's last-resort report of an error that escaped the program entry, before its
// exit with status 1.
void reportEscapedError(const ProgramIdentity& identity, const std::exception& error);

}  // namespace qm
