#pragma once

#include <QFont>
#include <QFontMetrics>
#include <array>
#include <deque>
#include <optional>
#include <span>
#include <string_view>

#include "platform/port/font.h"
#include "platform/port/geometry.h"
#include "platform/qt/qt_glyph_table.h"

class QPainter;

namespace qm {

// The Qt font for a font request: a negative height is the em height in pixels, a positive
// one the cell height.
QFont qtFontFor(const FontRequest& request);

// Fonts and their metrics, built once per request: labels ask for text extents on every tick.
// Texts of printable ASCII are laid out from a glyph table where the font allows it, so that a
// new caption costs look-ups instead of shaping it once to measure and again to draw.
class QtFonts {
  public:
    const QFont& font(const FontRequest& request) { return entry(request).font; }
    const QFontMetrics& metrics(const FontRequest& request) { return entry(request).metrics; }

    // One line of UTF-8 text: its advance width and the font's cell height.
    Size extent(const FontRequest& request, std::string_view utf8);
    // Its advance width in 1/64 pixel, unrounded.
    int advance64(const FontRequest& request, std::string_view utf8);
    // advance64 of the first `lengths[i]` bytes, into `widths64[i]`.
    void advances64(const FontRequest& request, std::string_view utf8,
                    std::span<const std::size_t> lengths, std::span<int> widths64);
    // Where the pixels of a line can differ when `before` is drawn as `after`: known where the
    // glyph table lays out both.
    std::optional<TextSpan> inkChange(const FontRequest& request, std::string_view before,
                                      std::string_view after);
    // Draws it with its cell's top-left corner at `at`, in the request's colour.
    // Glyphs whose ink lies wholly outside `visible` may be left out. `cellClip`: see
    // QtGlyphTable::draw.
    void draw(QPainter& painter, Point at, const FontRequest& request, std::string_view utf8,
              TextColumns visible = {}, const QRect* cellClip = nullptr);

  private:
    struct Entry {
        FontRequest request;
        QFont font;
        QFontMetrics metrics;
        QtGlyphTable glyphs;
        // Asked for on every caption; each of the metrics' answers is a call into Qt.
        int ascent = metrics.ascent();
        int height = metrics.height();
    };
    Entry& entry(const FontRequest& request);
    Entry& find(const FontRequest& request);
    std::deque<Entry> entries_;
    // Each label asks with its own request, several times a tick: the entry found for a request
    // at an address is looked at first (and its face compared, since another request may come to
    // live there).
    struct Recent {
        const FontRequest* request = nullptr;
        Entry* entry = nullptr;
    };
    std::array<Recent, 8> recent_{};
    std::size_t nextRecent_ = 0;
};

}  // namespace qm
