#include "platform/qt/qt_glyph_cells.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace qm {
namespace {

// Every pixel different from its neighbours, and from the same pixel of another `variant`.
QImage patterned(QSize size, int variant) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           qRgb((x * 7 + variant * 101) & 0xff, (y * 13 + variant * 31) & 0xff,
                                (x * y + variant * 57) & 0xff));
    return image;
}

CellKey keyAt(const QRect& area) {
    CellKey key;
    key.area = area;
    key.pen = qRgb(250, 250, 250);
    key.glyphs[0] = {17, 128, 640};
    key.count = 1;
    return key;
}

// The image with the cell's pixels taken from `drawn`.
QImage withCell(const QImage& image, const QImage& drawn, const QRect& area) {
    QImage result = image;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) result.setPixel(x, y, drawn.pixel(x, y));
    return result;
}

// Cells of every width they may have, a few heights each, at an odd place in a wider image: a
// copy gives the drawn pixels of the cell and nothing else, and a background that differs in any
// one pixel, be it the first, the last of the first row, the first or last of the last row or
// one inside, is drawn again, the image left as it was.
TEST(QtGlyphCells, CopiesExactlyTheCellAndOnlyOverTheSameBackground) {
    const QSize size(QtGlyphCells::kMaxWidth + 8, QtGlyphCells::kMaxHeight + 6);
    const QImage background = patterned(size, 0);
    const QImage drawn = patterned(size, 1);
    for (const int height : {1, 2, 5, 16, QtGlyphCells::kMaxHeight}) {
        for (int width = 1; width <= QtGlyphCells::kMaxWidth; ++width) {
            const QRect area(3, 5, width, height);
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            const CellKey key = keyAt(area);
            ASSERT_TRUE(QtGlyphCells::fits(key));
            QtGlyphCells cells;
            cells.takeBackground(key, background);
            cells.keepDrawn(drawn);
            const QPoint changed[] = {area.topLeft(), area.topRight(), area.bottomLeft(),
                                      area.bottomRight(), area.center()};
            for (const QPoint& at : changed) {
                QImage image = background;
                image.setPixel(at, image.pixel(at) ^ 0x000001u);
                const QImage before = image;
                EXPECT_FALSE(cells.copyKept(key, image))
                    << "differs at " << at.x() << "," << at.y();
                EXPECT_TRUE(image == before) << "differs at " << at.x() << "," << at.y();
            }
            QImage image = background;
            ASSERT_TRUE(cells.copyKept(key, image));
            EXPECT_TRUE(image == withCell(background, drawn, area));
            EXPECT_EQ(cells.copied(), 1u);
        }
    }
}

// Many keys that differ in one part only, each kept with pixels of its own: every one is copied
// back with its own pixels, so none was taken for another and none pushed the others out of
// their set.
TEST(QtGlyphCells, KeysThatDifferInOnePartAreKeptApart) {
    struct Part {
        const char* what;
        std::function<void(CellKey&, int)> set;
    };
    const Part parts[] = {
        {"first glyph's x64", [](CellKey& key, int n) { key.glyphs[0].x64 = n; }},
        {"second glyph's x64", [](CellKey& key, int n) { key.glyphs[1].x64 = 640 + n; }},
        {"last glyph's index",
         [](CellKey& key, int n) {
             key.glyphs[CellKey::kMaxGlyphs - 1].glyph = static_cast<std::uint32_t>(n);
         }},
        {"y64", [](CellKey& key, int n) { key.glyphs[0].y64 = n; }},
        {"pen", [](CellKey& key, int n) { key.pen = qRgb(n, 0, 0); }},
        {"area", [](CellKey& key, int n) { key.area = QRect(2 + n % 4, 1, 9, 1 + n / 4); }},
    };
    constexpr int kKeys = 64;
    const QSize size(16, 20);
    const QImage background = patterned(size, 0);
    for (const Part& part : parts) {
        SCOPED_TRACE(part.what);
        QtGlyphCells cells;
        std::vector<CellKey> keys;
        std::vector<QImage> drawings;
        for (int n = 0; n < kKeys; ++n) {
            CellKey key = keyAt(QRect(2, 1, 9, 16));
            key.count = CellKey::kMaxGlyphs;
            for (std::size_t g = 1; g < key.count; ++g)
                key.glyphs[g] = {static_cast<std::uint32_t>(20 + g), static_cast<int>(g) * 640,
                                 640};
            part.set(key, n);
            keys.push_back(key);
            drawings.push_back(patterned(size, n + 1));
            cells.takeBackground(key, background);
            cells.keepDrawn(drawings.back());
        }
        for (int n = 0; n < kKeys; ++n) {
            QImage image = background;
            ASSERT_TRUE(cells.copyKept(keys[n], image)) << "key " << n;
            EXPECT_TRUE(image == withCell(background, drawings[n], keys[n].area)) << "key " << n;
        }
    }
}

// Glyphs past `count` are never drawn: a key that differs from the kept one only there is the
// same key, while one that differs in a counted glyph or in the count is another.
TEST(QtGlyphCells, OnlyTheCountedGlyphsAreTheKey) {
    struct Case {
        const char* what;
        std::function<void(CellKey&)> change;
        bool copied;
    };
    const Case cases[] = {
        {"a glyph past the count",
         [](CellKey& key) {
             key.glyphs[2] = {99, 7, 3};
         },
         true},
        {"every glyph past the count",
         [](CellKey& key) {
             for (std::size_t g = key.count; g < CellKey::kMaxGlyphs; ++g)
                 key.glyphs[g] = {static_cast<std::uint32_t>(g), -1, -1};
         },
         true},
        {"the last counted glyph's index", [](CellKey& key) { key.glyphs[1].glyph = 18; }, false},
        {"the last counted glyph's x64", [](CellKey& key) { key.glyphs[1].x64 += 1; }, false},
        {"the count, over the same glyphs", [](CellKey& key) { key.count = 3; }, false},
    };
    const QSize size(16, 20);
    const QImage background = patterned(size, 0);
    const QImage drawn = patterned(size, 1);
    CellKey kept = keyAt(QRect(2, 1, 9, 16));
    kept.glyphs[1] = {21, 640, 640};
    kept.glyphs[2] = {22, 1280, 640};
    kept.count = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QtGlyphCells cells;
        cells.takeBackground(kept, background);
        cells.keepDrawn(drawn);
        CellKey key = kept;
        c.change(key);
        EXPECT_EQ(key == kept, c.copied);
        QImage image = background;
        EXPECT_EQ(cells.copyKept(key, image), c.copied);
        EXPECT_TRUE(image == (c.copied ? withCell(background, drawn, key.area) : background));
    }
}

// A cell copied into an image that shares its pixels with another copy of it changes that image
// alone.
TEST(QtGlyphCells, ACellCopiedIntoASharedImageLeavesTheOtherCopyAlone) {
    const QSize size(16, 20);
    const QImage background = patterned(size, 0);
    const QImage drawn = patterned(size, 1);
    const CellKey key = keyAt(QRect(2, 1, 9, 16));
    QtGlyphCells cells;
    cells.takeBackground(key, background);
    cells.keepDrawn(drawn);
    // Made apart from `background`, which shares its pixels with both.
    const QImage unchanged = patterned(size, 0);
    QImage image = background;
    const QImage other = image;
    ASSERT_TRUE(cells.copyKept(key, image));
    EXPECT_TRUE(image == withCell(unchanged, drawn, key.area));
    EXPECT_TRUE(other == unchanged);
}

}  // namespace
}  // namespace qm
