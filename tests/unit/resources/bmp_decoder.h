#pragma once

#include <cstdint>
#include <span>

#include "tests/unit/resources/picture.h"

namespace qm::test {

// The header fields of a Windows bitmap file that the window relies on.
struct BmpHeader {
    std::uint32_t magic = 0;  // "BM" little-endian
    std::uint32_t fileSize = 0;
    std::uint32_t pixelOffset = 0;
    std::uint32_t infoSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;  // positive: bottom-up rows
    std::uint32_t planes = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
};

BmpHeader readBmpHeader(std::span<const std::uint8_t> file);

// Pixels of an uncompressed 24-bit file, either row order.
Picture decodeBmp24(std::span<const std::uint8_t> file);

}  // namespace qm::test
