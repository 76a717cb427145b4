/*
 * Serialises an RGB image into a single byte vector: file header, info header, then pixel rows
 * from the bottom row up. Both headers state sizes worked out before any pixel is written, so the
 * row loop has to emit exactly stride times height bytes.
 */
#include "resources/artwork/bmp_writer.h"

namespace qm::art {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 pixels per inch

}  // namespace

Bytes encodeBmp(const RgbImage& image) {
    // Rows are padded to a multiple of 4 bytes, as the format requires: width 5 needs 15 bytes and
    // gets a stride of 16.
    const auto stride = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
    const auto pixelBytes = stride * static_cast<std::uint32_t>(image.height);
    const auto offset = kFileHeaderSize + kInfoHeaderSize;

    Bytes out;
    out.reserve(offset + pixelBytes);
    putText(out, "BM");
    putLe32(out, offset + pixelBytes);
    putLe32(out, 0);
    putLe32(out, offset);

    putLe32(out, kInfoHeaderSize);
    putLe32(out, static_cast<std::uint32_t>(image.width));
    putLe32(out, static_cast<std::uint32_t>(image.height));  // positive: bottom-up
    putLe16(out, 1);
    putLe16(out, 24);
    putLe32(out, 0);  // BI_RGB
    putLe32(out, pixelBytes);
    putLe32(out, kPixelsPerMetre);
    putLe32(out, kPixelsPerMetre);
    putLe32(out, 0);
    putLe32(out, 0);

    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb8 p = image.at(x, y);
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        // Appends the 0 to 3 zero bytes that complete the stride.
        out.resize(out.size() + (stride - static_cast<std::uint32_t>(image.width) * 3), 0);
    }
    return out;
}

}  // namespace qm::art
