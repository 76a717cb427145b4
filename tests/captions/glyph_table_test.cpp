#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "caption_cases.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_glyph_table.h"

namespace qm {
namespace {

bool ascii(const std::string& text) {
    for (const char c : text)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

QString qs(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QImage rendered(const std::function<void(QPainter&)>& draw) {
    QImage image(260, 24, QImage::Format_RGB32);
    image.fill(QColor(20, 30, 40));
    QPainter painter(&image);
    draw(painter);
    return image;
}

TEST(QtGlyphTable, GivesEveryCaptionTheExtentAndPixelsOfAFreshLayout) {
    const std::vector<std::string> texts = captions();
    for (const FontRequest& request : labelFonts()) {
        QtFonts fonts;
        QtGlyphTable table(qtFontFor(request));
        const QFont font = qtFontFor(request);
        const QFontMetrics metrics(font);
        for (const std::string& text : texts) {
            SCOPED_TRACE(request.face + " " + std::to_string(request.height) + " \"" + text + "\"");
            // The table serves every caption of printable ASCII, so no caption is shaped.
            EXPECT_EQ(table.covers(text), ascii(text));
            if (ascii(text)) {
                EXPECT_EQ(table.width(text), metrics.horizontalAdvance(qs(text)));
            }
            const Size extent = fonts.extent(request, text);
            EXPECT_EQ(extent.width, metrics.horizontalAdvance(qs(text)));
            EXPECT_EQ(extent.height, metrics.height());
            const QImage cached = rendered([&](QPainter& p) {
                fonts.draw(p, {3, 2}, request, text);
            });
            const QImage fresh = rendered([&](QPainter& p) {
                p.setFont(font);
                p.setPen(QColor(request.color.r, request.color.g, request.color.b));
                p.drawText(QPoint(3, 2 + metrics.ascent()), qs(text));
            });
            EXPECT_TRUE(cached == fresh) << "the drawn pixels differ";
        }
    }
}

// Every prefix measured in one pass is what measuring it alone gives, first for captions of
// characters learnt already and then, in a font of its own, for captions that bring new ones.
TEST(QtGlyphTable, AdvancesOfPrefixesAreTheAdvancesOfEachPrefixAlone) {
    const std::vector<std::string> texts = captions();
    for (const bool learnt : {true, false}) {
        for (const FontRequest& request : labelFonts()) {
            QtFonts all;
            QtFonts alone;
            if (learnt)
                for (const std::string& text : texts) all.advance64(request, text);
            for (const std::string& text : texts) {
                SCOPED_TRACE(request.face + " \"" + text + "\"" + (learnt ? " learnt" : ""));
                std::vector<std::size_t> lengths(text.size() + 1);
                for (std::size_t n = 0; n <= text.size(); ++n) lengths[n] = text.size() - n;
                std::vector<int> widths(lengths.size(), -1);
                all.advances64(request, text, lengths, widths);
                for (std::size_t i = 0; i < lengths.size(); ++i)
                    EXPECT_EQ(widths[i], alone.advance64(request, text.substr(0, lengths[i])))
                        << "the first " << lengths[i] << " bytes";
            }
        }
    }
}

// A font that kerns a pair still lays out from the table, with the kerned advance.
TEST(QtGlyphTable, KernedPairsKeepTheirAdvance) {
    const FontRequest request{"Liberation Sans", -40, kRed, false};
    const QFont font = qtFontFor(request);
    const QFontMetrics metrics(font);
    QtGlyphTable table(font);
    for (const std::string text : {"AVAVA", "To To", "VA", "LT", "AV"}) {
        ASSERT_TRUE(table.covers(text)) << text;
        EXPECT_EQ(table.width(text), metrics.horizontalAdvance(qs(text))) << text;
    }
    EXPECT_LT(table.width("AV"), table.width("A") + table.width("V"))
        << "the font kerns no pair here, so the case shows nothing";
}

// Text outside printable ASCII is left to shaping, and later ASCII text still uses the table.
TEST(QtGlyphTable, LeavesOtherCharactersToShaping) {
    QtGlyphTable table(qtFontFor({"Liberation Sans", -11, kRed, true}));
    EXPECT_FALSE(
        table.covers("12\xd9\xab"
                     "5"));
    EXPECT_FALSE(table.covers("tab\there"));
    EXPECT_TRUE(table.covers("12.5"));
}

}  // namespace
}  // namespace qm
