#include "platform/framework/caption_change.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace qm::caption_change {

namespace {

constexpr std::uint64_t kEachByte = 0x0101010101010101;
constexpr std::uint64_t kTopBits = kEachByte * 0x80;

// Whether any of the eight bytes is below 0x20 or above 0x7e. A byte below 0x20 is the first to
// borrow in word - 0x20 each, and shows a top bit there that it has not itself; a byte above
// 0x7e has a top bit of its own or gains one from + 1, and only a byte of 0xff carries.
bool anyUnprintable(std::uint64_t word) {
    const std::uint64_t below = (word - kEachByte * 0x20) & ~word;
    const std::uint64_t above = (word + kEachByte) | word;
    return ((below | above) & kTopBits) != 0;
}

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

// Eight bytes at a time, the last eight read again from the end where the length is no multiple
// of eight.
bool printableAscii(std::string_view text) {
    const std::size_t size = text.size();
    if (size < 8) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
    }
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        if (anyUnprintable(eightBytes(text.data() + i))) return false;
    }
    return size % 8 == 0 || !anyUnprintable(eightBytes(text.data() + size - 8));
}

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

}  // namespace qm::caption_change

namespace qm {

CaptionEdges edgesOf(std::string_view before, std::string_view after) {
    using namespace caption_change;
    if (!printableAscii(before) || !printableAscii(after)) return {};
    const std::size_t head = commonHead(before, after);
    return {true, head, commonTail(before, after, head)};
}

}  // namespace qm
