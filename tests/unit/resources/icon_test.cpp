/*
 * Checks the embedded icon file and the PNG files that repeat its images against one table of
 * sizes. The first test pins the layout of the container: entry order, sizes, and offsets with no
 * gap. The second looks at the pixels for alpha, mask and picture content. The last two read files
 * from the resources directory, comparing each PNG with the icon entry at the same index, so the
 * order of the size table matters to both.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "resources/resources.h"
#include "tests/unit/resources/file_bytes.h"
#include "tests/unit/resources/ico_decoder.h"
#include "tests/unit/resources/png_decoder.h"

namespace qm::test {
namespace {

constexpr std::array<int, 8> kSizes = {128, 96, 72, 64, 48, 32, 24, 16};

// Header of 40 bytes, then four bytes per pixel, then a one-bit mask whose rows are padded to four
// bytes. For side 48 that is 40 + 9216 + 8 * 48 = 9640.
std::uint32_t dibSize(int side) {
    const auto n = static_cast<std::uint32_t>(side);
    return 40 + n * n * 4 + (n + 31) / 32 * 4 * n;
}

TEST(MainIcon, HoldsEightDibImagesLargestFirst) {
    const auto file = resources::iconIco();
    const IcoDirectory dir = readIcoDirectory(file);
    EXPECT_EQ(dir.reserved, 0u);
    EXPECT_EQ(dir.type, 1u);
    ASSERT_EQ(dir.entries.size(), kSizes.size());
    // The first image must follow the directory directly: 6 + 16 * 8 = 134.
    std::uint32_t expectedOffset = 6 + 16 * static_cast<std::uint32_t>(kSizes.size());
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        const IcoEntry& e = dir.entries[i];
        SCOPED_TRACE(kSizes[i]);
        EXPECT_EQ(e.width, kSizes[i]);
        EXPECT_EQ(e.height, kSizes[i]);
        EXPECT_EQ(e.planes, 1u);
        EXPECT_EQ(e.bitsPerPixel, 32u);
        EXPECT_EQ(e.size, dibSize(kSizes[i]));
        EXPECT_EQ(e.offset, expectedOffset);
        expectedOffset += e.size;

        const IcoImage image = decodeIcoImage(file, e);
        EXPECT_EQ(image.width, kSizes[i]);
        EXPECT_EQ(image.height, 2 * kSizes[i]);
    }
    // The running offset now stands past the last image, so equality rules out trailing bytes.
    EXPECT_EQ(expectedOffset, file.size());
}

TEST(MainIcon, ImagesHaveRealAlphaAndShowTheOrnament) {
    const auto file = resources::iconIco();
    const IcoDirectory dir = readIcoDirectory(file);
    for (const IcoEntry& e : dir.entries) {
        SCOPED_TRACE(e.width);
        const IcoImage image = decodeIcoImage(file, e);
        int clear = 0;
        int opaque = 0;
        int partial = 0;
        for (std::size_t i = 0; i < image.colour.pixels.size(); ++i) {
            const std::uint8_t a = image.colour.pixels[i].a;
            clear += a == 0 ? 1 : 0;
            opaque += a == 255 ? 1 : 0;
            partial += a > 0 && a < 255 ? 1 : 0;
            // One index serves both arrays because both start at the top row. Only fully clear
            // pixels may be masked; partly transparent ones may not.
            EXPECT_EQ(image.transparent[i], a == 0) << "AND mask disagrees at pixel " << i;
        }
        EXPECT_GT(clear, 0);
        EXPECT_GT(opaque, image.colour.width * image.colour.height / 2);
        EXPECT_GT(partial, image.colour.width);  // anti-aliased outline
        const Rgba centre =
            image.colour.at(image.colour.width / 2 - 1, image.colour.height * 3 / 4);
        EXPECT_EQ(centre.a, 255);
        EXPECT_GT(centre.g, centre.r + 60) << "the button below the centre is not green";
    }
}

// The desktop icon theme gets the same images as PNG files.
TEST(DesktopIcons, PngFilesRepeatTheIconImages) {
    const auto ico = resources::iconIco();
    const IcoDirectory dir = readIcoDirectory(ico);
    ASSERT_EQ(dir.entries.size(), kSizes.size());
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        const std::string name = "icon-" + std::to_string(kSizes[i]) + ".png";
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> png = readFileBytes(resourcesDir() / name);
        ASSERT_TRUE(hasPngSignature(png));
        const std::vector<PngChunk> chunks = readPngChunks(png);
        // Fatal, because front() and back() below need a chunk to exist.
        ASSERT_GE(chunks.size(), 3u);
        EXPECT_EQ(chunks.front().type, "IHDR");
        EXPECT_EQ(chunks.back().type, "IEND");
        for (const PngChunk& chunk : chunks) {
            EXPECT_TRUE(chunk.crcMatches) << chunk.type;
        }
        const Picture picture = decodeStoredPng(png);
        EXPECT_EQ(picture.width, kSizes[i]);
        EXPECT_EQ(picture.height, kSizes[i]);
        // Compares all four channels, so even the colour stored under clear pixels must agree.
        EXPECT_EQ(picture.pixels, decodeIcoImage(ico, dir.entries[i]).colour.pixels);
    }
}

TEST(DesktopIcons, ScalableIconIsAnSvgDocument) {
    const std::vector<std::uint8_t> bytes = readFileBytes(resourcesDir() / "quellmark.svg");
    const std::string svg(bytes.begin(), bytes.end());
    // rfind with position 0 can match only at the very start.
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 128.00 128.00\""), std::string::npos);
    // Keeps size() - 7 from wrapping around.
    ASSERT_GE(svg.size(), 7u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

}  // namespace
}  // namespace qm::test
