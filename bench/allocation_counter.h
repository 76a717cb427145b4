#pragma once

#include <cstdint>

namespace qm::bench {

// Heap allocations made so far by this process (every operator new).
std::uint64_t allocationCount();

}  // namespace qm::bench
