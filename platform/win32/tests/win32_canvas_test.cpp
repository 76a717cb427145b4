/*
 * Draws through GdiCanvas into a bitmap in memory and compares the pixels read back with expected
 * colours, then checks text extents and the sharing of fonts. Each canvas borrows a device context
 * from a Surface and the two caches from the test, so these are declared first and outlive it. The
 * text checks use inequalities, because exact glyph sizes depend on the fonts installed.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/win32/win32_gdi_canvas.h"
#include "platform/win32/win32_text_measure.h"

namespace qm::win32 {
namespace {

// A 32-bit top-down DIB to draw into and read back.
class Surface {
  public:
    Surface(int width, int height) : width_(width) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A negative height puts the top row first in memory, which is what lets at() find row y
        // at y * width_.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<const std::uint32_t*>(bits);
        dc_ = CreateCompatibleDC(nullptr);
        previous_ = SelectObject(dc_, bitmap_);
    }
    ~Surface() {
        // A bitmap cannot be deleted while it is selected into a device context, so the previous
        // one goes back first.
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    Rgb at(int x, int y) const {
        // GDI may hold drawing calls in a batch; without the flush the memory could still show the
        // state before them.
        GdiFlush();
        const std::uint32_t p = bits_[y * width_ + x];
        // The pixel is 0x00RRGGBB: 0x00FF8001 gives red 255, green 128 and blue 1.
        return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
    }

  private:
    int width_;
    HBITMAP bitmap_;
    HDC dc_;
    HGDIOBJ previous_;
    const std::uint32_t* bits_;
};

// Every pixel of the picture tells its own position.
Bitmap numberedPicture(int width, int height) {
    // The bytes go in as blue, green, red with no padding between rows. Pixel (2, 1) gets blue 21,
    // green 12 and red 6; at x = 62 the blue value 621 wraps to 109.
    Bitmap picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (std::uint8_t v :
                 {std::uint8_t(x * 10 + 1), std::uint8_t(y * 10 + 2), std::uint8_t(x + y + 3)})
                picture.bgr.push_back(v);
    return picture;
}

TEST(GdiCanvasTest, PicturesOfAnyWidthArriveExactlyAndClipped) {
    FontCache fonts;
    DibCache pictures;
    // Widths whose rows are not whole DWORDs, and one that is.
    for (const int width : {5, 6, 7, 63, 4}) {
        Surface surface(80, 20);
        GdiCanvas canvas(surface.dc(), fonts, pictures);
        const Bitmap picture = numberedPicture(width, 3);
        canvas.fillRect({0, 0, 80, 20}, kFuchsia);
        const Rect clip{3, 2, width, 2};  // cuts the first column and the last row
        canvas.drawBitmap(picture, {2, 1}, clip);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 80; ++x) {
                // For width 5 the picture covers x 2 to 6 and y 1 to 3, the clip x 3 to 7 and y 2
                // to 3, so x 3 to 6 and y 2 to 3 show. No lower bound is tested for the picture
                // because the clip starts inside it.
                const bool shown = clip.contains({x, y}) && x - 2 < width && y - 1 < 3;
                const Rgb expected = shown ? picture.pixel(x - 2, y - 1) : kFuchsia;
                ASSERT_EQ(surface.at(x, y), expected)
                    << "width " << width << " at " << x << "," << y;
            }
        }
    }
}

TEST(GdiCanvasTest, TextIsDrawnInItsColourWithoutBackground) {
    FontCache fonts;
    DibCache pictures;
    Surface surface(120, 30);
    GdiCanvas canvas(surface.dc(), fonts, pictures);
    canvas.fillRect({0, 0, 120, 30}, kBlack);
    canvas.drawText({4, 4}, "Used : 1024.00 MB", {"Tahoma", -11, kLime, true});
    // Smoothed glyph edges on black are darker greens, which count in neither total.
    int lime = 0;
    int other = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 120; ++x) {
            const Rgb p = surface.at(x, y);
            if (p == kLime) ++lime;
            if (p.r != 0 || p.b != 0) ++other;  // a background would not be black or green
        }
    }
    EXPECT_GT(lime, 20);
    EXPECT_EQ(other, 0);
}

TEST(TextMeasureTest, ExtentGrowsWithTheTextAndTheFont) {
    FontCache fonts;
    TextMeasure measure(fonts);
    const FontRequest small{"Tahoma", -9, kWhite, false};
    const FontRequest large{"Tahoma", -13, kRed, true};
    const Size one = measure.extent(small, "M");
    const Size four = measure.extent(small, "MMMM");
    EXPECT_GT(one.width, 0);
    EXPECT_EQ(four.height, one.height);
    EXPECT_GT(four.width, 3 * one.width);
    EXPECT_GT(measure.extent(large, "MMMM").height, four.height);
    EXPECT_EQ(measure.extent(small, "").width, 0);
}

TEST(FontCacheTest, OneFontPerFaceHeightAndWeightWhateverTheColour) {
    FontCache fonts;
    const HFONT lime = fonts.get({"Tahoma", -11, kLime, true});
    // The cache keeps its fonts alive throughout, so two different fonts cannot have the same
    // handle value here.
    EXPECT_EQ(fonts.get({"Tahoma", -11, kRed, true}), lime);
    EXPECT_NE(fonts.get({"Tahoma", -11, kLime, false}), lime);
    EXPECT_NE(fonts.get({"Tahoma", -13, kLime, true}), lime);
}

}  // namespace
}  // namespace qm::win32
