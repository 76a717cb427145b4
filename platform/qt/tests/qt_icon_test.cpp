/*
 * Builds icon files in memory and checks what iconFromIco makes of them. The put helpers append
 * little-endian numbers, dib uses them to write one image, and icoOf puts a directory in front of
 * the images. No icon file is read from disk, so sizes and pixel values are known exactly.
 */
#include "platform/qt/qt_icon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/port/exception.h"

namespace qm {
namespace {

void put8(std::vector<std::uint8_t>& out, std::initializer_list<unsigned> bytes) {
    for (unsigned b : bytes) out.push_back(static_cast<std::uint8_t>(b));
}

// Low byte first. A value above 0xFFFF loses its upper bits in put8's cast, so put32 splits its
// value before calling this.
void put16(std::vector<std::uint8_t>& out, unsigned v) {
    put8(out, {v & 0xFF, v >> 8});
}

void put32(std::vector<std::uint8_t>& out, unsigned v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// One 32-bit DIB image: every pixel green at half opacity, the AND mask clear.
std::vector<std::uint8_t> dib(int size) {
    std::vector<std::uint8_t> out;
    // The height field is doubled because it counts the colour rows and the mask rows together.
    for (unsigned v : {40u, unsigned(size), unsigned(size * 2)}) put32(out, v);
    put16(out, 1);
    put16(out, 32);
    for (int i = 0; i < 6; ++i) put32(out, 0);
    for (int i = 0; i < size * size; ++i) put8(out, {0, 200, 0, 128});
    // Mask rows are one bit per pixel, padded to four bytes: a width of 72 takes 12 bytes, not 9.
    out.resize(out.size() + static_cast<std::size_t>((size + 31) / 32 * 4 * size), 0);
    return out;
}

std::vector<std::uint8_t> icoOf(const std::vector<int>& sizes) {
    std::vector<std::uint8_t> out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<unsigned>(sizes.size()));
    std::vector<std::vector<std::uint8_t>> images;
    for (int size : sizes) images.push_back(dib(size));
    // Image data starts after the 6-byte header and one 16-byte entry per image, so eight sizes
    // give a first offset of 134.
    unsigned offset = 6 + 16 * static_cast<unsigned>(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        put8(out, {unsigned(sizes[i]), unsigned(sizes[i]), 0, 0});
        put16(out, 1);
        put16(out, 32);
        put32(out, static_cast<unsigned>(images[i].size()));
        put32(out, offset);
        offset += static_cast<unsigned>(images[i].size());
    }
    for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
    return out;
}

TEST(QtIcon, EveryImageOfTheFileKeepsItsSizeAndItsAlpha) {
    const std::vector<int> sizes{128, 96, 72, 64, 48, 32, 24, 16};
    const QIcon icon = iconFromIco(icoOf(sizes));
    const QList<QSize> available = icon.availableSizes();
    for (int size : sizes) EXPECT_TRUE(available.contains(QSize(size, size))) << size;
    const QImage small = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(small.pixel(3, 3)), 128);
    // Premultiplied alpha can cost one step: 200 * 128 / 255 stores as 100, which scales back to
    // 199.
    EXPECT_NEAR(qGreen(small.pixel(3, 3)), 200, 1);
}

TEST(QtIcon, BytesThatHoldNoIconAreAnError) {
    const std::vector<std::uint8_t> junk{'B', 'M', 0, 1, 2, 3};
    EXPECT_THROW(iconFromIco(junk), Exception);
}

}  // namespace
}  // namespace qm
