#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>

#include "caption_cases.h"
#include "platform/framework/caption_change.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_geometry.h"
#include "platform/qt/qt_glyph_table.h"

namespace qm {
namespace {

constexpr QPoint kAt{5, 3};

// Detail in every pixel, in one of two patterns: a cell kept over one must not be copied over
// the other.
QImage patterned(int variant) {
    QImage image(300, 26, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           qRgb((x * 37 + y * 11 + variant * 90) & 0xff, (x * 5) & 0xff,
                                (y * 23 + variant * 50) & 0xff));
    return image;
}

// A label's repaint of the changed columns: the background under them, then the new caption
// clipped to them, with or without copied cells.
struct Repaint {
    QtGlyphTable& table;
    const FontRequest& request;
    QPoint baseline;

    void draw(QImage& image, const std::string& text, const QRect& clip, bool cells) {
        QPainter painter(&image);
        painter.setClipRect(clip);
        painter.setPen(toQColor(request.color));
        table.draw(painter, baseline, text, {clip.left(), clip.left() + clip.width()},
                   cells ? &clip : nullptr);
    }
    QImage after(const QImage& background, const std::string& before, const std::string& text,
                 bool cells) {
        QImage image = background;
        draw(image, before, image.rect(), cells);
        const auto width64 = [this](std::string_view t) { return table.width64(t); };
        const int widest = std::max(table.width(before), table.width(text));
        const ChangedColumns columns = changedColumns(width64, request, before, text, widest);
        const QRect dirty(kAt.x() + columns.from, 0, columns.to - columns.from, image.height());
        QPainter(&image).drawImage(dirty, background, dirty);
        draw(image, text, dirty, cells);
        return image;
    }
};

TEST(GlyphCells, CopiedCellsGiveExactlyThePaintersPixels) {
    const auto changes = captionChanges();
    const QImage backgrounds[] = {patterned(0), patterned(1)};
    for (const FontRequest& request : labelFonts()) {
        const QFont font = qtFontFor(request);
        QtGlyphTable cached(font);
        QtGlyphTable drawn(font);
        const QPoint baseline(kAt.x(), kAt.y() + QFontMetrics(font).ascent());
        Repaint withCells{cached, request, baseline};
        Repaint painted{drawn, request, baseline};
        for (int round = 0; round < 2; ++round) {
            for (std::size_t i = 0; i < changes.size(); ++i) {
                const auto& [before, after] = changes[i];
                if (before == after || !cached.covers(before) || !cached.covers(after) ||
                    !drawn.covers(before) || !drawn.covers(after))
                    continue;
                SCOPED_TRACE(request.face + " round " + std::to_string(round) + " \"" + before +
                             "\" -> \"" + after + "\"");
                const QImage& background = backgrounds[(i + round) % 2];
                EXPECT_TRUE(withCells.after(background, before, after, true) ==
                            painted.after(background, before, after, false));
            }
        }
        EXPECT_GT(cached.copiedCells(), 0u) << request.face;
    }
}

// A cell of its own for every `n`, at one of 200 places, drawn as a pattern of `n`.
CellKey numberedKey(int n) {
    CellKey key;
    key.area = QRect(n % 20 * 20, n / 20 % 10 * 16, 20, 16);
    key.pen = qRgb(0, 255, 0);
    key.glyphs[0] = {static_cast<std::uint32_t>(n), 64, 640};
    key.count = 1;
    return key;
}

void drawNumbered(QImage& image, int n) {
    const QRect area = numberedKey(n).area;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            image.setPixel(x, y, qRgb(n & 0xff, (n >> 8) * 16 + x % 16, y % 16 * 8));
}

// Far more cells than their store holds, drawn one at a time and then all 200 places in one
// drawing: a cell copied back is always the one kept for its key, never pixels written over
// it since.
TEST(GlyphCells, CellsWrittenOverAreNeverCopied) {
    QImage background(400, 160, QImage::Format_RGB32);
    background.fill(qRgb(10, 20, 30));
    QtGlyphCells cells;
    constexpr int kAlone = 1500;
    constexpr int kTogether = 200;
    for (int n = 0; n < kAlone + kTogether;) {
        const int count = n < kAlone ? 1 : kTogether;
        QImage drawn = background;
        for (int i = n; i < n + count; ++i) {
            cells.takeBackground(numberedKey(i), background);
            drawNumbered(drawn, i);
        }
        cells.keepDrawn(drawn);
        n += count;
    }
    std::size_t copies = 0;
    for (int n = 0; n < kAlone + kTogether; ++n) {
        QImage image = background;
        if (!cells.copyKept(numberedKey(n), image)) continue;
        ++copies;
        QImage expected = background;
        drawNumbered(expected, n);
        EXPECT_TRUE(image == expected) << "cell " << n;
    }
    EXPECT_GT(copies, 0u);
    QImage last = background;
    EXPECT_TRUE(cells.copyKept(numberedKey(kAlone + kTogether - 1), last));
}

}  // namespace
}  // namespace qm
