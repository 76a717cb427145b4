/*
 * Checks the About picture against the skin it was cut from, first on raw file bytes and then on
 * decoded pixels. The byte test walks both files row by row through fileRow, padding included. The
 * pixel test overlays the picture on the skin at its drawn position and inspects the border.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "resources/resources.h"
#include "tests/unit/resources/bmp_decoder.h"
#include "tests/unit/resources/skin_geometry.h"

namespace qm::test {
namespace {

using namespace skin;

// Row y counted from the top, padding included. The rows are taken as bottom-up, so height must be
// positive and y below it. A 63-pixel row has 189 bytes of pixels and a stride of 192.
std::span<const std::uint8_t> fileRow(std::span<const std::uint8_t> file, int y) {
    const BmpHeader h = readBmpHeader(file);
    const std::size_t stride = (static_cast<std::size_t>(h.width) * 3 + 3) & ~std::size_t{3};
    return file.subspan(h.pixelOffset + static_cast<std::size_t>(h.height - 1 - y) * stride,
                        stride);
}

TEST(AboutPicture, IsTheSkinRegionAt254_53ByteForByte) {
    const auto skin = resources::skinBmp();
    const auto about = resources::aboutBmp();
    // The region's right and bottom edges are inclusive, hence the + 1 here and the <= in the
    // loop.
    const int width = kAboutRegion.right - kAboutRegion.left + 1;
    for (int y = 0; y <= kAboutRegion.bottom - kAboutRegion.top; ++y) {
        const auto skinPixels =
            fileRow(skin, kAboutRegion.top + y).subspan(kAboutRegion.left * 3, width * 3);
        const auto aboutRow = fileRow(about, y);
        EXPECT_TRUE(std::equal(skinPixels.begin(), skinPixels.end(), aboutRow.begin()))
            << "row " << y;
        // Padding is compared with zero, not with the skin, where the bytes after the region are
        // further pixels.
        EXPECT_TRUE(std::all_of(aboutRow.begin() + width * 3, aboutRow.end(),
                                [](std::uint8_t b) { return b == 0; }))
            << "row padding " << y;
    }
}

// The window draws the About picture 2 pixels right of and 3 below its place in the skin. A
// flourish crossing the picture's edge would show cut and shifted there, so the edge, inside and
// out, must be bare panel.
TEST(AboutPicture, ShowsNoCutFlourishWhereTheWindowDrawsIt) {
    const Picture skin = decodeBmp24(resources::skinBmp());
    const Picture about = decodeBmp24(resources::aboutBmp());
    const auto shown = [&](int x, int y) {
        return kAboutShown.contains(x, y) ? about.at(x - kAboutShown.left, y - kAboutShown.top)
                                          : skin.at(x, y);
    };
    for (int y = kAboutShown.top - 1; y <= kAboutShown.bottom + 1; ++y) {
        for (int x = kAboutShown.left - 1; x <= kAboutShown.right + 1; ++x) {
            // True for a ring two pixels wide: the picture's outermost pixels and the skin pixels
            // just outside them.
            const bool onEdge = x <= kAboutShown.left || x >= kAboutShown.right ||
                                y <= kAboutShown.top || y >= kAboutShown.bottom;
            if (onEdge) {
                EXPECT_EQ(shown(x, y), kBlack) << x << "," << y;
            }
        }
    }
    // Without this count, a picture with no flourish at all would pass the border check.
    int flourish = 0;
    for (const Rgba& p : about.pixels) {
        flourish += p == kFlourish ? 1 : 0;
    }
    EXPECT_GT(flourish, 0) << "no flourish pieces behind the ornament";
}

}  // namespace
}  // namespace qm::test
