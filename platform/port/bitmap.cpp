/*
 * Decodes a BMP held in memory into packed top-down rows. loadBmp checks the signature, header
 * fields, dimensions and room for the pixels before it allocates or copies, so the row loop needs
 * no checks. The byte readers check no bounds either and rely on the size test that comes first.
 */
#include "platform/port/bitmap.h"

#include <cstring>

#include "platform/port/exception.h"

namespace qm {
namespace {

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    // The top byte is widened to unsigned first, since shifting it as an int could reach the sign
    // bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

std::uint16_t le16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace

Bitmap loadBmp(std::span<const std::uint8_t> file) {
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M')
        throw Exception("Bitmap image is not valid");
    const std::uint32_t dataOffset = le32(file, 10);
    const std::uint32_t headerSize = le32(file, 14);
    const auto width = static_cast<std::int32_t>(le32(file, 18));
    const auto rawHeight = static_cast<std::int32_t>(le32(file, 22));
    // The lower bound on the height also keeps its negation below from overflowing.
    if (headerSize != 40 || le16(file, 28) != 24 || le32(file, 30) != 0 || width <= 0 ||
        rawHeight == 0 || width > 1 << 15 || rawHeight > 1 << 15 || rawHeight < -(1 << 15))
        throw Exception("Bitmap image is not valid");
    const bool bottomUp = rawHeight > 0;
    const int height = bottomUp ? rawHeight : -rawHeight;
    // File rows are padded to four bytes: width 5 needs 15 bytes and takes 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    // Testing the offset first keeps the subtraction from wrapping.
    if (dataOffset > file.size() || file.size() - dataOffset < stride * height)
        throw Exception("Bitmap image is not valid");
    Bitmap bitmap{width, height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    for (int y = 0; y < height; ++y) {
        const int sourceRow = bottomUp ? height - 1 - y : y;
        std::memcpy(&bitmap.bgr[static_cast<std::size_t>(y) * width * 3],
                    &file[dataOffset + stride * sourceRow], static_cast<std::size_t>(width) * 3);
    }
    return bitmap;
}

}  // namespace qm
