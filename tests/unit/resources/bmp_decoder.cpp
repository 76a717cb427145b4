/*
 * Turns the bytes of a bitmap file into header fields and into top-down RGBA pixels. decodeBmp24
 * reads the header first, refuses other formats, then uses the header's offset and size to find
 * each pixel. Reads go through ByteReader, so a truncated file throws.
 */
#include "tests/unit/resources/bmp_decoder.h"

#include <cstdlib>
#include <stdexcept>

#include "tests/unit/resources/byte_reader.h"

namespace qm::test {

// Takes the fields from their fixed offsets without judging them, so tests can check wrong values
// too.
BmpHeader readBmpHeader(std::span<const std::uint8_t> file) {
    const ByteReader in(file);
    BmpHeader h;
    h.magic = in.le16(0);
    h.fileSize = in.le32(2);
    h.pixelOffset = in.le32(10);
    h.infoSize = in.le32(14);
    h.width = static_cast<std::int32_t>(in.le32(18));
    h.height = static_cast<std::int32_t>(in.le32(22));
    h.planes = in.le16(26);
    h.bitsPerPixel = in.le16(28);
    h.compression = in.le32(30);
    return h;
}

Picture decodeBmp24(std::span<const std::uint8_t> file) {
    const BmpHeader h = readBmpHeader(file);
    if (h.bitsPerPixel != 24 || h.compression != 0) {
        throw std::runtime_error("not an uncompressed 24-bit bitmap");
    }
    const ByteReader in(file);
    Picture picture;
    picture.width = h.width;
    picture.height = std::abs(h.height);
    const std::size_t stride = (static_cast<std::size_t>(picture.width) * 3 + 3) & ~std::size_t{3};
    for (int y = 0; y < picture.height; ++y) {
        // A positive height means the last row is stored first: with 144 rows, y = 0 is file row
        // 143.
        const int fileRow = h.height > 0 ? picture.height - 1 - y : y;
        const std::size_t rowStart = h.pixelOffset + static_cast<std::size_t>(fileRow) * stride;
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t at = rowStart + static_cast<std::size_t>(x) * 3;
            // The file stores blue, green, red; the picture wants red first, and opaque alpha.
            picture.pixels.push_back({static_cast<std::uint8_t>(in.byte(at + 2)),
                                      static_cast<std::uint8_t>(in.byte(at + 1)),
                                      static_cast<std::uint8_t>(in.byte(at)), 255});
        }
    }
    return picture;
}

}  // namespace qm::test
