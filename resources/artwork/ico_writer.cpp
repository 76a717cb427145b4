/*
 * Packs several RGBA images into one icon: a directory header, one entry per image, then the image
 * data in the same order. Each image is encoded first, because its directory entry needs the
 * finished size and the offset that follows from the sizes before it.
 */
#include "resources/artwork/ico_writer.h"

namespace qm::art {
namespace {

constexpr std::uint32_t kDirHeaderSize = 6;
constexpr std::uint32_t kDirEntrySize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;

std::uint32_t maskStride(int width) {
    // One bit per pixel, rounded up to whole 32-bit words: width 32 takes 4 bytes a row, width 33
    // takes 8.
    return ((static_cast<std::uint32_t>(width) + 31) / 32) * 4;
}

Bytes encodeDib(const RgbaImage& image) {
    const auto w = static_cast<std::uint32_t>(image.width);
    const auto h = static_cast<std::uint32_t>(image.height);
    const std::uint32_t colourBytes = w * h * 4;
    const std::uint32_t maskBytes = maskStride(image.width) * h;

    Bytes out;
    putLe32(out, kInfoHeaderSize);
    putLe32(out, w);
    putLe32(out, h * 2);  // colour and mask stacked
    putLe16(out, 1);
    putLe16(out, 32);
    putLe32(out, 0);  // BI_RGB
    putLe32(out, colourBytes + maskBytes);
    for (int i = 0; i < 4; ++i) {
        putLe32(out, 0);
    }

    // Rows run bottom-up here and in the mask below; both loops must keep the same direction or
    // the mask would be flipped against the colours.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba8 p = image.at(x, y);
            out.insert(out.end(), {p.b, p.g, p.r, p.a});
        }
    }
    // AND mask: set where the image is fully transparent.
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(maskStride(image.width), 0);
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a == 0) {
                // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1.
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

Bytes encodeIco(const std::vector<RgbaImage>& images) {
    std::vector<Bytes> dibs;
    dibs.reserve(images.size());
    for (const RgbaImage& image : images) {
        dibs.push_back(encodeDib(image));
    }

    Bytes out;
    putLe16(out, 0);
    putLe16(out, 1);  // icon
    putLe16(out, static_cast<std::uint32_t>(images.size()));
    // The first image starts right after the whole directory: with 3 images, at 6 + 3 * 16 = 54.
    std::uint32_t offset =
        kDirHeaderSize + kDirEntrySize * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A side has a single byte in the entry, where the format reads 0 as 256.
        const auto side = [](int v) { return static_cast<std::uint8_t>(v >= 256 ? 0 : v); };
        out.push_back(side(images[i].width));
        out.push_back(side(images[i].height));
        out.push_back(0);  // no palette
        out.push_back(0);
        putLe16(out, 1);   // planes
        putLe16(out, 32);  // bits per pixel
        putLe32(out, static_cast<std::uint32_t>(dibs[i].size()));
        putLe32(out, offset);
        // Stays correct only while the loop below appends the images in this same order with
        // nothing between them.
        offset += static_cast<std::uint32_t>(dibs[i].size());
    }
    for (const Bytes& dib : dibs) {
        out.insert(out.end(), dib.begin(), dib.end());
    }
    return out;
}

}  // namespace qm::art
