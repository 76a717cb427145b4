/*
 * Builds a PNG in memory as a signature followed by three chunks: header, pixel data and end.
 * Pixels pass through two wrappers first: scanlines puts a filter byte before each row, and
 * storedZlib frames the result as a zlib stream without compressing it. The chunk writer then adds
 * length and checksum. Two different checksums are involved: Adler-32 over the unframed rows
 * inside the stream, CRC-32 over each chunk.
 */
#include "resources/artwork/png_writer.h"

#include <algorithm>
#include <array>

namespace qm::art {
namespace {

// Bit-by-bit CRC-32 in its reflected form, low bit first, hence the right shifts and the reversed
// polynomial.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1u) != 0 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
    }
    return crc ^ 0xFFFFFFFFu;
}

// Reducing after every byte keeps both sums below 65521, so they fit the two 16-bit halves of the
// result.
std::uint32_t adler32(const Bytes& data) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void putChunk(Bytes& out, std::string_view type, const Bytes& data) {
    putBe32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    putText(out, type);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers type and data but not the length field, so it starts at typeStart.
    putBe32(out, crc32(out.data() + typeStart, out.size() - typeStart));
}

Bytes scanlines(const RgbaImage& image) {
    Bytes raw;
    raw.reserve(static_cast<std::size_t>(image.height) * (image.width * 4 + 1));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // filter type None
        for (int x = 0; x < image.width; ++x) {
            const Rgba8 p = image.at(x, y);
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }
    return raw;
}

// A stored block's length field has 16 bits, which limits it to 65535 bytes. A 128 x 128 icon has
// 128 * 513 = 65664 raw bytes and so takes two blocks, of 65535 and 129.
Bytes storedZlib(const Bytes& raw) {
    constexpr std::size_t kMaxBlock = 65535;
    Bytes out = {0x78, 0x01};
    std::size_t pos = 0;
    // Runs at least once, so empty input still gets the final block that ends a deflate stream.
    do {
        const std::size_t len = std::min(kMaxBlock, raw.size() - pos);
        const bool last = pos + len == raw.size();
        out.push_back(last ? 1 : 0);
        putLe16(out, static_cast<std::uint32_t>(len));
        // The format repeats the length as its one's complement, which lets a decoder check it.
        putLe16(out, static_cast<std::uint32_t>(~len & 0xFFFFu));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                   raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    putBe32(out, adler32(raw));
    return out;
}

}  // namespace

Bytes encodePng(const RgbaImage& image) {
    constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};
    Bytes out(kSignature.begin(), kSignature.end());

    Bytes header;
    putBe32(header, static_cast<std::uint32_t>(image.width));
    putBe32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", storedZlib(scanlines(image)));
    putChunk(out, "IEND", {});
    return out;
}

}  // namespace qm::art
