#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QRect>
#include <array>
#include <bitset>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/port/font.h"
#include "platform/qt/qt_glyph_cells.h"

class QPainter;

namespace qm {

// Sets a solid pen of `color` unless the painter has one: setting a pen costs more than asking.
void usePen(QPainter& painter, const QColor& color);

// A band of device-independent x coordinates, [from, to), of a painter.
struct TextColumns {
    int from = std::numeric_limits<int>::min();
    int to = std::numeric_limits<int>::max();
};

// The glyph of each printable ASCII character of one font and its advance before each other
// one (kerning included), so that a caption made of them is laid out by table look-ups instead
// of being shaped. Characters are learnt the first time a text holds them, from one shaped line
// in which each pair of them stands side by side; the table serves only while every character
// comes out as one glyph of one font, the same whatever its neighbours (no ligature, contextual
// form or font fallback among them). Otherwise, and for any other character, callers shape the
// text as usual.
class QtGlyphTable {
  public:
    explicit QtGlyphTable(const QFont& font) : font_(font) {}

    // Learns what `text` needs; false when the table cannot lay it out.
    bool covers(std::string_view text);
    // The advance width in pixels, rounded as Qt rounds a shaped line. Only for covered text.
    int width(std::string_view text) const { return pixels(width64(text)); }
    static int pixels(int width64) { return (width64 + 32) / 64; }
    // The same in 1/64 pixel, unrounded: where the glyphs that follow would start.
    int width64(std::string_view text) const;
    // width64 of text whose every character is learnt already, the common case; otherwise none,
    // and `covers` must learn first.
    std::optional<int> knownWidth64(std::string_view text) const;
    // knownWidth64 of the first `lengths[i]` bytes into `widths64[i]`, from one pass; false,
    // and nothing written, when a character in them is not learnt.
    bool knownWidths64(std::string_view text, std::span<const std::size_t> lengths,
                       std::span<int> widths64) const;
    // Draws text of learnt characters with its baseline starting at `origin`, in the painter's
    // pen, and says so; text with any other character is left to the caller (`covers` learns
    // what it can). A glyph whose ink lies wholly outside `visible` is left out. `cellClip`, when
    // given, is a plain rectangle to which the painter is clipped before it draws anything (it may
    // not be yet): on an image, the cells of text drawn before over the same pixels are then copied
    // straight into the image instead of drawn again. `pen`, when given, is the pen to draw in, set
    // on the painter only if it draws.
    bool draw(QPainter& painter, QPointF origin, std::string_view text, TextColumns visible = {},
              const QRect* cellClip = nullptr, const QColor* pen = nullptr);

    // The columns, from the origin, whose pixels can differ when `before` is drawn as `after`
    // instead: the ink of every glyph that is not the same glyph at the same place in both.
    // None when the table cannot lay out both (`covers` is asked first).
    std::optional<TextSpan> inkChange(std::string_view before, std::string_view after);

    // Text cells copied instead of drawn so far.
    std::size_t copiedCells() const { return cells_.copied(); }

  private:
    static constexpr std::size_t kCharacters = 128;
    // Prefixes longer than any caption are measured one by one.
    static constexpr std::size_t kLongestPrefix = 256;
    static constexpr int kUnknown = -1;
    bool learn(const std::bitset<kCharacters>& fresh);
    bool recordGlyph(unsigned char c, quint32 glyph, std::bitset<kCharacters>& seen);
    bool recordAdvance(int& slot, int advance64);
    // The advance of character `i` of text: before the next one, or alone at the end.
    int advanceAt(std::string_view text, std::size_t i) const {
        const auto c = static_cast<unsigned char>(text[i]);
        if (i + 1 == text.size()) return alone64_[c];
        return before64_[c * kCharacters + static_cast<unsigned char>(text[i + 1])];
    }
    // A glyph to draw: its character and its pen position from the origin, in 1/64 pixel.
    struct Placed {
        unsigned char c = 0;
        int pen64 = 0;
    };
    template <typename Visible>
    bool place(std::string_view text, Visible visible);
    bool placeVisible(QPointF origin, std::string_view text, TextColumns visible);
    std::optional<TextSpan> knownInkChange(std::string_view before, std::string_view after) const;
    bool addInk(std::string_view text, std::size_t from, std::size_t to, int& pen64,
                TextSpan& span) const;
    bool drawCells(QPainter& painter, QPointF origin, const QRect& clip, const QColor* pen);
    bool cellKeys(QRgb pen, QPointF origin, const QRect& area);
    void addToRun(std::size_t j);
    void paintRun(QPainter& painter, QPointF origin);
    QRect inkOf(QPointF origin, std::size_t j, const QRect& clip) const;

    QFont font_;
    QRawFont raw_;
    bool contextFree_ = true;
    std::bitset<kCharacters> known_;
    // Learnt and printable, by byte, while the table serves: one look-up a character.
    std::array<bool, 256> usable_{};
    std::array<quint32, kCharacters> glyph_{};
    // Advances in 26.6 fixed point, as Qt keeps them: alone (last on the line), and before each
    // other character; kUnknown until learnt.
    std::array<int, kCharacters> alone64_{};
    // Each glyph's ink, left and right of its origin, in whole pixels with antialiasing's one.
    std::array<int, kCharacters> inkLeft_{};
    std::array<int, kCharacters> inkRight_{};
    // And above and below the baseline (y grows down).
    std::array<int, kCharacters> inkTop_{};
    std::array<int, kCharacters> inkBottom_{};
    std::vector<int> before64_ = std::vector<int>(kCharacters * kCharacters, kUnknown);
    std::vector<quint32> glyphs_;
    std::vector<QPointF> positions_;
    // The glyphs being drawn, the first `placedCount_`; grown to the longest text, never shrunk,
    // so that placing a glyph is a plain store.
    std::vector<Placed> placed_;
    std::size_t placedCount_ = 0;
    // Each drawn glyph's pen column, ink columns [left, right) and rows [top, bottom), its pen
    // position from the image's first column in 1/64 pixel, and its index.
    struct Ink {
        int column = 0;
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        int x64 = 0;
        quint32 glyph = 0;
    };
    std::vector<Ink> inks_;
    // The cells of a drawing, the first `keyCount_`; grown like `placed_`, each key written over
    // the one there before.
    std::vector<CellKey> cellKeys_;
    std::size_t keyCount_ = 0;
    // The cells of a drawing that were not copied, by index.
    std::vector<std::size_t> missedKeys_;
    QtGlyphCells cells_;
    QGlyphRun run_;
};

}  // namespace qm
