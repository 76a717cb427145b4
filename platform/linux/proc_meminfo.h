#pragma once

#include <array>
#include <string>

#include "platform/port/memory_status.h"

namespace qm {

// Samples the memory status from /proc/meminfo. The file is opened once and read again from its
// start on every sample, with one system call into a buffer of its own: a sample is taken on
// every readout tick. Only the first lines hold the fields; when they read as before, the last
// status is given again without parsing. Errors raise qm::Exception, also when the path is not a
// regular file.
class ProcMeminfo {
  public:
    explicit ProcMeminfo(std::string path = "/proc/meminfo");
    ~ProcMeminfo();
    ProcMeminfo(const ProcMeminfo&) = delete;
    ProcMeminfo& operator=(const ProcMeminfo&) = delete;

    MemoryStatus sample();

  private:
    std::string path_;
    int fd_ = -1;
    // The file is about 1.5 KiB, but it grows with the kernel's configuration: 4 KiB is not
    // always enough.
    std::array<char, 8192> buffer_{};
    // The bytes that decided the last status, and that status.
    std::array<char, 8192> decided_{};
    std::size_t decidedBy_ = 0;
    MemoryStatus last_;
};

}  // namespace qm
