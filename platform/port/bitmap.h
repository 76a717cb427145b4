#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/port/geometry.h"

namespace qm {

// A 24-bit picture held top-down, three bytes per pixel in B, G, R order, rows packed.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgr;
    // Draws the same picture for a display scale, in device pixels (scale 1 gives this picture).
    // Unset for a picture that is only ever enlarged.
    std::function<Bitmap(double scale)> redraw = {};

    Rgb pixel(int x, int y) const {
        const std::uint8_t* p = &bgr[(static_cast<std::size_t>(y) * width + x) * 3];
        return {p[2], p[1], p[0]};
    }
};

// Reads an uncompressed 24-bit BMP with a 40-byte information header; throws qm::Exception on
// anything else.
Bitmap loadBmp(std::span<const std::uint8_t> file);

}  // namespace qm
