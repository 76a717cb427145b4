/*
 * Plain pixel storage that image decoders fill and tests read or compare as a whole.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace qm::test {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Decoded pixels, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    // Row-major lookup: at(2, 1) in a picture 10 wide reads pixels[12]. Callers keep both
    // coordinates in range.
    const Rgba& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace qm::test
