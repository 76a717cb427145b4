#include "platform/framework/caption_change.h"

#include <algorithm>
#include <cstdlib>

namespace qm::caption_change {

bool printableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

std::size_t commonHead(std::string_view a, std::string_view b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<std::size_t>(ia - a.begin());
}

std::size_t commonTail(std::string_view a, std::string_view b, std::size_t head) {
    const std::size_t most = std::min(a.size(), b.size()) - head;
    std::size_t n = 0;
    while (n < most && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
    return n;
}

int inkMargin(const FontRequest& font) {
    return (std::abs(font.height) + 2) / 3;
}

int floorPixels(int advance64) {
    return advance64 >= 0 ? advance64 / 64 : -((-advance64 + 63) / 64);
}

int ceilPixels(int advance64) {
    return -floorPixels(-advance64);
}

}  // namespace qm::caption_change
