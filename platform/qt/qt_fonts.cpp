/*
 * Finds the Qt font for a request and measures and draws text with it. Each face, size and weight
 * has one entry that holds the font, its metrics and a glyph table. Measuring and drawing try what
 * the table already knows, then let it learn the text's characters through covers(), and fall back
 * to Qt's own text calls for a text that the table does not cover.
 */
#include "platform/qt/qt_fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_geometry.h"

namespace qm {

namespace {

// Colour is left out: requests that differ only in colour share an entry, and draw() takes the
// colour from the request.
bool sameFace(const FontRequest& a, const FontRequest& b) {
    return a.height == b.height && a.bold == b.bold && a.face == b.face;
}

// The em height whose cell (ascent + descent) comes nearest to `cell` pixels.
int emForCell(QFont font, int cell) {
    font.setPixelSize(cell);
    const int measured = QFontMetrics(font).height();
    if (measured <= 0) return cell;
    // Scales by the measured ratio, as cell height grows about evenly with em height: for a cell
    // of 16 that measures 19, 16 * 16 / 19 is 13.47, so the em is 13. It never goes below 1, as a
    // pixel size must be positive.
    return std::max(1, static_cast<int>(std::lround(double(cell) * cell / measured)));
}

// Metric-near faces for the Windows faces the form asks for, tried in this order before
// fontconfig's general fallback: the default sans face is much wider and pushes the texts off
// the panel.
QStringList facesFor(const std::string& face) {
    QStringList faces{QString::fromStdString(face)};
    if (face == "Trebuchet MS" || face == "Tahoma" || face == "MS Sans Serif")
        faces << "Liberation Sans"
              << "Arimo"
              << "Arial";
    return faces;
}

}  // namespace

QFont qtFontFor(const FontRequest& request) {
    QFont font;
    font.setFamilies(facesFor(request.face));
    font.setBold(request.bold);
    // A negative height is the em height itself, so -11 gives 11 pixels; a positive one is the
    // height of the whole cell. Zero leaves Qt's default size.
    if (request.height < 0) font.setPixelSize(-request.height);
    if (request.height > 0) font.setPixelSize(emForCell(font, request.height));
    return font;
}

QtFonts::Entry& QtFonts::entry(const FontRequest& request) {
    // The address rules out other requests cheaply, but the face is still compared, because the
    // object at that address may have been changed or replaced since.
    for (const Recent& recent : recent_)
        if (recent.request == &request && sameFace(recent.entry->request, request))
            return *recent.entry;
    Recent& replaced = recent_[nextRecent_];
    nextRecent_ = (nextRecent_ + 1) % recent_.size();
    // Keeps a pointer into entries_, which must therefore not move its elements when find() adds
    // one.
    replaced = {&request, &find(request)};
    return *replaced.entry;
}

QtFonts::Entry& QtFonts::find(const FontRequest& request) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& e) { return sameFace(e.request, request); });
    if (found != entries_.end()) return *found;
    QFont font = qtFontFor(request);
    entries_.push_back({request, font, QFontMetrics(font), QtGlyphTable(font)});
    return entries_.back();
}

Size QtFonts::extent(const FontRequest& request, std::string_view utf8) {
    Entry& e = entry(request);
    if (const auto known = e.glyphs.knownWidth64(utf8))
        return {QtGlyphTable::pixels(*known), e.height};
    if (e.glyphs.covers(utf8)) return {e.glyphs.width(utf8), e.height};
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return {e.metrics.horizontalAdvance(text), e.height};
}

int QtFonts::advance64(const FontRequest& request, std::string_view utf8) {
    Entry& e = entry(request);
    if (const auto known = e.glyphs.knownWidth64(utf8)) return *known;
    if (e.glyphs.covers(utf8)) return e.glyphs.width64(utf8);
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // Fractional metrics are needed here: whole-pixel ones would lose the 64ths that the caller
    // asks for.
    return static_cast<int>(std::lround(QFontMetricsF(e.font).horizontalAdvance(text) * 64));
}

void QtFonts::advances64(const FontRequest& request, std::string_view utf8,
                         std::span<const std::size_t> lengths, std::span<int> widths64) {
    if (entry(request).glyphs.knownWidths64(utf8, lengths, widths64)) return;
    // The table could not answer for all prefixes at once, so each is measured alone. Lengths
    // count bytes: for "abc", lengths 1 and 3 measure "a" and "abc". One that ends inside a
    // multibyte character would measure a broken character.
    for (std::size_t i = 0; i < lengths.size(); ++i)
        widths64[i] = advance64(request, utf8.substr(0, lengths[i]));
}

void QtFonts::draw(QPainter& painter, Point at, const FontRequest& request, std::string_view utf8,
                   TextColumns visible, const QRect* cellClip) {
    Entry& e = entry(request);
    const QColor color = toQColor(request.color);
    // `at` is the top of the text cell, whereas glyphs stand on the baseline: with y 10 and an
    // ascent of 12 it lies at 22.
    const QPoint baseline(at.x, at.y + e.ascent);
    // Most captions are of characters drawn before: learning is asked for only when one is new.
    if (e.glyphs.draw(painter, baseline, utf8, visible, cellClip, &color)) return;
    if (e.glyphs.covers(utf8) && e.glyphs.draw(painter, baseline, utf8, visible, cellClip, &color))
        return;
    // The glyph table was given this clip to apply itself; Qt's drawText knows only the painter's
    // clip, so it is set here.
    if (cellClip) painter.setClipRect(*cellClip);
    usePen(painter, color);
    painter.setFont(e.font);
    painter.drawText(baseline, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace qm

namespace qm {

std::optional<TextSpan> QtFonts::inkChange(const FontRequest& request, std::string_view before,
                                           std::string_view after) {
    return entry(request).glyphs.inkChange(before, after);
}

}  // namespace qm
