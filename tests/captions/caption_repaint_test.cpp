#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "caption_cases.h"
#include "platform/framework/caption_change.h"
#include "platform/qt/qt_fonts.h"

namespace qm {
namespace {

constexpr Point kAt{5, 3};

// A background with detail in every pixel, as the skin has, so that a column erased and not
// drawn again, or drawn twice, shows.
QImage patterned() {
    QImage image(300, 26, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) & 0xff, (x * 5) & 0xff, (y * 23) & 0xff));
    return image;
}

QImage shown(QtFonts& fonts, const FontRequest& font, const std::string& text) {
    QImage image = patterned();
    QPainter painter(&image);
    fonts.draw(painter, kAt, font, text);
    return image;
}

// The wider caption's rectangle, as a label measures it.
int widest(QtFonts& fonts, const FontRequest& font, const std::string& a, const std::string& b) {
    return std::max(fonts.extent(font, a).width, fonts.extent(font, b).width);
}

// What the window shows after the old caption, when only the changed columns are painted
// again: the background under them, then the new caption clipped to them.
ChangedColumns marginColumns(QtFonts& fonts, const FontRequest& font, const std::string& before,
                             const std::string& after) {
    const auto width64 = [&](std::string_view text) { return fonts.advance64(font, text); };
    return changedColumns(width64, font, before, after, widest(fonts, font, before, after));
}

QImage repainted(QtFonts& fonts, const FontRequest& font, const std::string& before,
                 const std::string& after, const ChangedColumns& columns) {
    const QRect dirty(kAt.x + columns.from, kAt.y, columns.to - columns.from,
                      fonts.extent(font, after).height);
    QImage image = shown(fonts, font, before);
    QPainter painter(&image);
    painter.setClipRect(dirty);
    painter.drawImage(dirty, patterned(), dirty);
    fonts.draw(painter, kAt, font, after, {dirty.left(), dirty.left() + dirty.width()});
    return image;
}

TEST(CaptionRepaint, TheChangedColumnsAloneMakeTheNewCaption) {
    const auto changes = captionChanges();
    QtFonts fonts;
    int narrowed = 0;
    for (const FontRequest& font : labelFonts()) {
        for (const auto& [before, after] : changes) {
            if (before == after) continue;
            SCOPED_TRACE(font.face + " " + std::to_string(font.height) + " \"" + before +
                         "\" -> \"" + after + "\"");
            const ChangedColumns columns = marginColumns(fonts, font, before, after);
            EXPECT_TRUE(repainted(fonts, font, before, after, columns) ==
                        shown(fonts, font, after));
            if (columns.to - columns.from < fonts.extent(font, after).width) ++narrowed;
        }
    }
    // Most ticks move a figure's last digits only; without narrowing the case shows nothing.
    EXPECT_GT(narrowed, 0);
}

// A large font that kerns: a changed character pulls its kerned neighbour across the edge of the
// change, which the margin covers.
TEST(CaptionRepaint, KernedNeighboursOfTheChangeAreRepainted) {
    const FontRequest font{"Liberation Sans", -40, kRed, false};
    const std::pair<std::string, std::string> changes[] = {
        {"AV 10", "AX 10"}, {"AX 10", "AV 10"}, {"LT MB", "LX MB"}, {"To MB", "Tx MB"},
        {"1 VA", "2 VA"},   {"YA.5", "YB.5"},   {"F.A", "F,A"},
    };
    QtFonts fonts;
    for (const auto& [before, after] : changes) {
        SCOPED_TRACE("\"" + before + "\" -> \"" + after + "\"");
        EXPECT_TRUE(
            repainted(fonts, font, before, after, marginColumns(fonts, font, before, after)) ==
            shown(fonts, font, after));
    }
}

bool printable(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

// Where the glyph table knows every glyph's ink, the change is the ink of the glyphs that are
// not the same at the same place: painting those columns alone makes the new caption, they lie
// inside the margin's columns, and a figure's last digits take fewer columns than the margin.
TEST(CaptionRepaint, TheInkOfTheChangedGlyphsAloneMakesTheNewCaption) {
    auto changes = captionChanges();
    const std::pair<std::string, std::string> kerned[] = {
        {"AV 10", "AX 10"}, {"LT MB", "LX MB"}, {"To MB", "Tx MB"}, {"1 VA", "2 VA"},
        {"YA.5", "YB.5"},   {"F.A", "F,A"},     {"", "7"},          {"7", ""},
        {"10", "1"},        {"1", "10"},        {"fil", "fjl"},
    };
    changes.insert(changes.end(), std::begin(kerned), std::end(kerned));
    std::vector<FontRequest> fonts = labelFonts();
    fonts.push_back({"Liberation Sans", -40, kRed, false});
    fonts.push_back({"DejaVu Serif", -17, kLime, false});
    QtFonts qtFonts;
    int known = 0;
    int narrower = 0;
    for (const FontRequest& font : fonts) {
        for (const auto& [before, after] : changes) {
            if (before == after) continue;
            SCOPED_TRACE(font.face + " " + std::to_string(font.height) + " \"" + before +
                         "\" -> \"" + after + "\"");
            const std::optional<TextSpan> ink = qtFonts.inkChange(font, before, after);
            // Other text is shaped, and a font whose glyphs join (ligatures) is shaped too.
            if (!printable(before) || !printable(after)) {
                EXPECT_FALSE(ink.has_value());
            }
            if (!ink) continue;
            ++known;
            const ChangedColumns columns{ink->from, ink->to};
            EXPECT_TRUE(repainted(qtFonts, font, before, after, columns) ==
                        shown(qtFonts, font, after));
            const ChangedColumns margin = marginColumns(qtFonts, font, before, after);
            EXPECT_GE(columns.from, margin.from);
            EXPECT_LE(columns.to, margin.to);
            if (columns.to - columns.from < margin.to - margin.from) ++narrower;
        }
    }
    EXPECT_GT(known, 100);
    EXPECT_GT(narrower, 0);
}

}  // namespace
}  // namespace qm
