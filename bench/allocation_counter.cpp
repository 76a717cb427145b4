#include "bench/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replaceable allocation functions are process-wide by nature: counting allocations means
// replacing them, and their count has to live as long as the process.
namespace {

std::atomic<std::uint64_t>& counter() {
    static std::atomic<std::uint64_t> count{0};
    return count;
}

}  // namespace

namespace qm::bench {

std::uint64_t allocationCount() {
    return counter().load(std::memory_order_relaxed);
}

}  // namespace qm::bench

void* operator new(std::size_t size) {
    counter().fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
