#include "platform/port/common_text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace qm {

namespace {

std::uint64_t eightBytes(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// How many bytes of a word, from its first in memory or from its last, are zero.
std::size_t lowBytesEqual(std::uint64_t differ) {
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(differ)) / 8;
    return static_cast<std::size_t>(std::countl_zero(differ)) / 8;
}

std::size_t highBytesEqual(std::uint64_t differ) {
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countl_zero(differ)) / 8;
    return static_cast<std::size_t>(std::countr_zero(differ)) / 8;
}

}  // namespace

// Eight bytes at a time: the first differing byte of a word is its lowest set byte of a ^ b on a
// little-endian machine, its highest on a big-endian one.
std::size_t commonHead(std::string_view a, std::string_view b) {
    const std::size_t most = std::min(a.size(), b.size());
    std::size_t n = 0;
    for (; n + 8 <= most; n += 8) {
        const std::uint64_t differ = eightBytes(a.data() + n) ^ eightBytes(b.data() + n);
        if (differ != 0) return n + lowBytesEqual(differ);
    }
    while (n < most && a[n] == b[n]) ++n;
    return n;
}

std::size_t commonTail(std::string_view a, std::string_view b, std::size_t head) {
    const std::size_t most = std::min(a.size(), b.size()) - head;
    const char* aEnd = a.data() + a.size();
    const char* bEnd = b.data() + b.size();
    std::size_t n = 0;
    for (; n + 8 <= most; n += 8) {
        const std::uint64_t differ = eightBytes(aEnd - n - 8) ^ eightBytes(bEnd - n - 8);
        if (differ != 0) return n + highBytesEqual(differ);
    }
    while (n < most &&
           aEnd[-1 - static_cast<std::ptrdiff_t>(n)] == bEnd[-1 - static_cast<std::ptrdiff_t>(n)])
        ++n;
    return n;
}

}  // namespace qm
