#include <gtest/gtest.h>

#include "resources/resources.h"
#include "tests/unit/resources/bmp_decoder.h"

namespace qm::test {
namespace {

struct BitmapCase {
    const char* name;
    std::span<const std::uint8_t> file;
    std::int32_t width;
    std::int32_t height;
};

// The form the window's picture loader and the layout expect: 24 bpp, uncompressed, bottom-up,
// 40-byte info header, sized as the layout was drawn for.
TEST(BitmapHeaders, MatchTheFormatTheWindowLoads) {
    const BitmapCase cases[] = {
        {"skin", resources::skinBmp(), 331, 144},
        {"about", resources::aboutBmp(), 63, 57},
    };
    for (const BitmapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BmpHeader h = readBmpHeader(c.file);
        const std::uint32_t stride = (static_cast<std::uint32_t>(c.width) * 3 + 3) & ~3u;
        EXPECT_EQ(h.magic, 0x4D42u);  // "BM"
        EXPECT_EQ(h.fileSize, c.file.size());
        EXPECT_EQ(h.infoSize, 40u);
        EXPECT_EQ(h.pixelOffset, 14u + 40u);
        EXPECT_EQ(h.width, c.width);
        EXPECT_EQ(h.height, c.height);  // positive: bottom-up
        EXPECT_EQ(h.planes, 1u);
        EXPECT_EQ(h.bitsPerPixel, 24u);
        EXPECT_EQ(h.compression, 0u);
        EXPECT_EQ(c.file.size(), h.pixelOffset + stride * static_cast<std::uint32_t>(c.height));
    }
}

}  // namespace
}  // namespace qm::test
