/*
 * Reads an icon file in two steps: readIcoDirectory lists the entries, and decodeIcoImage turns
 * one of them into colour pixels and a transparency flag per pixel. Both outputs run top-down, row
 * by row, so the same index addresses a pixel in each.
 */
#include "tests/unit/resources/ico_decoder.h"

#include <stdexcept>

#include "tests/unit/resources/byte_reader.h"

namespace qm::test {

IcoDirectory readIcoDirectory(std::span<const std::uint8_t> file) {
    const ByteReader in(file);
    IcoDirectory dir;
    dir.reserved = in.le16(0);
    dir.type = in.le16(2);
    const std::uint32_t count = in.le16(4);
    for (std::uint32_t i = 0; i < count; ++i) {
        // A 6-byte header, then 16 bytes per entry: entry 2 starts at 38. A count larger than the
        // file holds ends in a throw from the reader.
        const std::size_t at = 6 + 16 * static_cast<std::size_t>(i);
        // A side is stored in one byte, so 256 is written as 0.
        const auto side = [](std::uint32_t v) { return v == 0 ? 256 : static_cast<int>(v); };
        dir.entries.push_back({side(in.byte(at)), side(in.byte(at + 1)), in.le16(at + 4),
                               in.le16(at + 6), in.le32(at + 8), in.le32(at + 12)});
    }
    return dir;
}

IcoImage decodeIcoImage(std::span<const std::uint8_t> file, const IcoEntry& entry) {
    // Offsets from here on are relative to the entry, and reads cannot run into a neighbouring
    // one.
    const ByteReader in(ByteReader(file).slice(entry.offset, entry.size));
    IcoImage image;
    image.infoSize = in.le32(0);
    if (image.infoSize != 40) {
        throw std::runtime_error("entry is not a DIB with a 40-byte header");
    }
    image.width = static_cast<std::int32_t>(in.le32(4));
    image.height = static_cast<std::int32_t>(in.le32(8));
    image.bitsPerPixel = in.le16(14);
    image.compression = in.le32(16);
    if (image.bitsPerPixel != 32 || image.compression != 0) {
        throw std::runtime_error("entry is not an uncompressed 32-bpp DIB");
    }
    const int w = image.width;
    // The stored height covers the colour rows and the mask rows together: 64 for a 32-pixel icon.
    const int h = image.height / 2;
    image.colour.width = w;
    image.colour.height = h;
    const std::size_t colourStart = image.infoSize;
    const std::size_t maskStart = colourStart + static_cast<std::size_t>(w) * h * 4;
    // One bit per pixel, rows padded to 4 bytes: 48 pixels take 8 bytes, not 6.
    const std::size_t maskStride = (static_cast<std::size_t>(w) + 31) / 32 * 4;
    for (int y = 0; y < h; ++y) {
        const std::size_t row = static_cast<std::size_t>(h - 1 - y);  // bottom-up
        for (int x = 0; x < w; ++x) {
            const std::size_t at = colourStart + (row * w + x) * 4;
            image.colour.pixels.push_back({static_cast<std::uint8_t>(in.byte(at + 2)),
                                           static_cast<std::uint8_t>(in.byte(at + 1)),
                                           static_cast<std::uint8_t>(in.byte(at)),
                                           static_cast<std::uint8_t>(in.byte(at + 3))});
            const std::uint32_t maskByte = in.byte(maskStart + row * maskStride + x / 8);
            // The leftmost pixel is the highest bit: x = 10 is bit 0x20 of byte 1. A set bit means
            // transparent.
            image.transparent.push_back((maskByte & (0x80u >> (x % 8))) != 0);
        }
    }
    return image;
}

}  // namespace qm::test
