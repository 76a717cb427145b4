#pragma once

#include <stdexcept>
#include <string>

namespace qm {

// Every error the framework raises or reports. The message is shown to the user as it stands.
class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message);

    // The code that raised the error, for the last-resort report: the caller of the constructor.
    const void* address() const { return address_; }

  private:
    const void* address_;
};

// Raised by a backend when no system timer is left.
class OutOfResources : public Exception {
  public:
    OutOfResources() : Exception("Not enough timers available") {}
};

}  // namespace qm
