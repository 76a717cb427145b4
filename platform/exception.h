#pragma once

#include <stdexcept>
#include <string>

namespace qm {

// Every error the framework raises or reports. The message is shown to the user as it stands.
class Exception : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Raised by a backend when no system timer is left.
class OutOfResources : public Exception {
  public:
    OutOfResources() : Exception("Not enough timers available") {}
};

}  // namespace qm
