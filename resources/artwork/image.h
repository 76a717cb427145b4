/*
 * Plain pixel grids in one contiguous vector, addressed by column and row.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace qm::art {

struct Rgb8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

// Row-major, top row first.
template <typename Pixel>
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    // Width is widened before multiplying, so the product is not computed in int.
    Image(int w, int h, Pixel fill = {})
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    // No bounds check: at width 4, (1, 2) is index 9, and x = 4 would land on the next row.
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

using RgbImage = Image<Rgb8>;
using RgbaImage = Image<Rgba8>;

}  // namespace qm::art
