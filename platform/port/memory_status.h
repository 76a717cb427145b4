#pragma once

#include <cstdint>

namespace qm {

// One sample of the machine's memory, in bytes.
struct MemoryStatus {
    std::uint64_t totalPhys = 0;
    std::uint64_t availPhys = 0;
    std::uint64_t totalPageFile = 0;
    std::uint64_t availPageFile = 0;
    friend bool operator==(const MemoryStatus&, const MemoryStatus&) = default;
};

}  // namespace qm
