#include "platform/framework/caption_change.h"

#include <algorithm>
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

}  // namespace qm::caption_change

namespace qm {

CaptionEdges edgesOf(std::string_view before, std::string_view after) {
    using namespace caption_change;
    if (!printableAscii(before) || !printableAscii(after)) return {};
    const std::size_t head = commonHead(before, after);
    return {true, head, commonTail(before, after, head)};
}

}  // namespace qm
