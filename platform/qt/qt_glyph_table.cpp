#include "platform/qt/qt_glyph_table.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/port/common_text.h"
#include "platform/qt/qt_image_pixels.h"

namespace qm {

namespace {

bool printable(char c) {
    return c >= 0x20 && c < 0x7f;
}

// Whole pixels at or left of a position in 1/64 pixel: shifting a signed value right is a floor
// division, negative ones included.
int floorDiv64(int value64) {
    return value64 >> 6;
}

// Whether `x` is a whole pixel, well inside the range of an int: std::floor is a call.
bool wholePixel(qreal x) {
    return std::abs(x) <= (1 << 24) && x == static_cast<qreal>(static_cast<int>(x));
}

// What `clip & bounds` gives, without its call, for a clip that is a plain rectangle.
QRect within(const QRect& clip, const QRect& bounds) {
    if (!clip.isValid()) return clip & bounds;
    return QRect(
        QPoint(std::max(clip.left(), bounds.left()), std::max(clip.top(), bounds.top())),
        QPoint(std::min(clip.right(), bounds.right()), std::min(clip.bottom(), bounds.bottom())));
}

int toFixed64(qreal pixels) {
    return static_cast<int>(std::lround(pixels * 64));
}

// Every ordered pair of a fresh character with a known or fresh one, side by side.
QString pairsOf(const std::bitset<128>& fresh, const std::bitset<128>& known) {
    QString text;
    for (int a = 0; a < 128; ++a) {
        if (!fresh[a]) continue;
        for (int b = 0; b < 128; ++b) {
            if (!fresh[b] && !known[b]) continue;
            text += QChar(a);
            text += QChar(b);
            text += QChar(b);
            text += QChar(a);
        }
    }
    return text;
}

}  // namespace

// As width64, in one pass that also checks each character: a caption is measured several times
// on each change.
std::optional<int> QtGlyphTable::knownWidth64(std::string_view text) const {
    if (text.empty()) return contextFree_ ? std::optional<int>(0) : std::nullopt;
    const auto* c = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = c + text.size();
    if (!usable_[*c]) return std::nullopt;
    const int* before = before64_.data();
    int sum = 0;
    unsigned previous = *c;
    for (++c; c != end; ++c) {
        if (!usable_[*c]) return std::nullopt;
        sum += before[previous * kCharacters + *c];
        previous = *c;
    }
    return sum + alone64_[previous];
}

// The pen position before each character, as far as the longest prefix asked for; a prefix's
// width is the pen before its last character and that character's advance alone.
bool QtGlyphTable::knownWidths64(std::string_view text, std::span<const std::size_t> lengths,
                                 std::span<int> widths64) const {
    const std::size_t longest =
        lengths.empty() ? 0 : *std::max_element(lengths.begin(), lengths.end());
    if (longest > text.size() || longest > kLongestPrefix) return false;
    const auto* c = reinterpret_cast<const unsigned char*>(text.data());
    std::array<int, kLongestPrefix> pens;
    int pen64 = 0;
    for (std::size_t i = 0; i < longest; ++i) {
        if (!usable_[c[i]]) return false;
        pens[i] = pen64;
        if (i + 1 < longest) pen64 += before64_[c[i] * kCharacters + c[i + 1]];
    }
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const std::size_t n = lengths[i];
        widths64[i] = n == 0 ? 0 : pens[n - 1] + alone64_[c[n - 1]];
    }
    return true;
}

bool QtGlyphTable::covers(std::string_view text) {
    if (knownWidth64(text)) return true;
    std::bitset<kCharacters> fresh;
    for (const char c : text) {
        if (!printable(c)) return false;
        if (!known_[static_cast<unsigned char>(c)]) fresh.set(static_cast<unsigned char>(c));
    }
    if (fresh.any() && contextFree_) contextFree_ = learn(fresh);
    if (!contextFree_) usable_.fill(false);
    return contextFree_;
}

// Shapes the pairs as one line: each character must come out as one glyph of one font, with
// the same glyph at every place and the same advance wherever the same character follows.
bool QtGlyphTable::learn(const std::bitset<kCharacters>& fresh) {
    const QString text = pairsOf(fresh, known_);
    QTextLayout layout(text, font_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e9);
    layout.endLayout();
    if (line.textLength() != text.size()) return false;
    const QList<QGlyphRun> runs = line.glyphRuns();
    if (runs.size() != 1) return false;
    const QGlyphRun& run = runs.front();
    if (!raw_.isValid()) raw_ = run.rawFont();
    if (run.rawFont() != raw_) return false;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (glyphs.size() != text.size()) return false;
    std::bitset<kCharacters> seen;
    const qreal baseline = positions.front().y();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i].toLatin1());
        if (positions[i].y() != baseline || !recordGlyph(c, glyphs[i], seen)) return false;
        if (i + 1 == text.size()) break;
        const auto next = static_cast<unsigned char>(text[i + 1].toLatin1());
        const int advance = toFixed64(positions[i + 1].x() - positions[i].x());
        if (!recordAdvance(before64_[c * kCharacters + next], advance)) return false;
    }
    // Alone, as the last character of a line, a character takes its plain advance.
    const QFontMetricsF metrics(font_);
    for (std::size_t c = 0; c < kCharacters; ++c) {
        if (!fresh[c]) continue;
        alone64_[c] = toFixed64(metrics.horizontalAdvance(QChar(char16_t(c))));
        const QRectF ink = raw_.boundingRect(glyph_[c]);
        inkLeft_[c] = static_cast<int>(std::floor(ink.left())) - 1;
        inkRight_[c] = static_cast<int>(std::ceil(ink.right())) + 1;
        inkTop_[c] = static_cast<int>(std::floor(ink.top())) - 1;
        inkBottom_[c] = static_cast<int>(std::ceil(ink.bottom())) + 1;
    }
    known_ |= fresh;
    for (std::size_t c = 0; c < kCharacters; ++c)
        usable_[c] = known_[c] && printable(static_cast<char>(c));
    return true;
}

bool QtGlyphTable::recordGlyph(unsigned char c, quint32 glyph, std::bitset<kCharacters>& seen) {
    if (known_[c] || seen[c]) return glyph_[c] == glyph;
    seen.set(c);
    glyph_[c] = glyph;
    return true;
}

bool QtGlyphTable::recordAdvance(int& slot, int advance64) {
    if (slot == kUnknown) slot = advance64;
    return slot == advance64;
}

int QtGlyphTable::width64(std::string_view text) const {
    int sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) sum += advanceAt(text, i);
    return sum;
}

// Keeps the glyphs of `text` for which `visible(pen64, c)` holds; false when a character is not
// learnt.
template <typename Visible>
bool QtGlyphTable::place(std::string_view text, Visible visible) {
    if (placed_.size() < text.size()) placed_.resize(text.size());
    Placed* out = placed_.data();
    int pen64 = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!usable_[c]) return false;
        if (visible(pen64, c)) *out++ = {c, pen64};
        pen64 += advanceAt(text, i);
    }
    placedCount_ = static_cast<std::size_t>(out - placed_.data());
    return true;
}

// The glyphs whose ink may reach into `visible`. An origin on a whole pixel, as a canvas gives,
// is tested in 1/64 pixel: the same test, exactly, as every term is then a whole number of 1/64
// pixel, which a double holds exactly.
bool QtGlyphTable::placeVisible(QPointF origin, std::string_view text, TextColumns visible) {
    const qreal x = origin.x();
    if (!wholePixel(x)) {
        return place(text, [&](int pen64, unsigned char c) {
            const qreal at = x + pen64 / 64.0;
            return at + inkRight_[c] > visible.from && at + inkLeft_[c] < visible.to;
        });
    }
    const auto x64 = static_cast<std::int64_t>(x) * 64;
    const std::int64_t from64 = std::int64_t{visible.from} * 64 - x64;
    const std::int64_t to64 = std::int64_t{visible.to} * 64 - x64;
    return place(text, [&](int pen64, unsigned char c) {
        return pen64 + inkRight_[c] * 64 > from64 && pen64 + inkLeft_[c] * 64 < to64;
    });
}

bool QtGlyphTable::draw(QPainter& painter, QPointF origin, std::string_view text,
                        TextColumns visible, const QRect* cellClip, const QColor* pen) {
    if (!placeVisible(origin, text, visible)) return false;
    if (placedCount_ == 0) return true;
    if (cellClip && drawCells(painter, origin, *cellClip, pen)) return true;
    if (cellClip) painter.setClipRect(*cellClip);
    if (pen) usePen(painter, *pen);
    glyphs_.clear();
    positions_.clear();
    for (std::size_t j = 0; j < placedCount_; ++j) addToRun(j);
    paintRun(painter, origin);
    return true;
}

// A glyph inks from its column, the whole pixel of its pen position, by its ink's reach. Each
// pixel is made of the glyphs whose ink reaches it: where those are the same glyphs at the same
// places, it stays. The common head keeps every place; the common tail keeps its places when
// the pen reaches it at the same position in both.
std::optional<TextSpan> QtGlyphTable::knownInkChange(std::string_view before,
                                                     std::string_view after) const {
    const std::size_t head = commonHead(before, after);
    const std::size_t tail = commonTail(before, after, head);
    // The pen of the head's last glyph, the same in both.
    const auto* c = reinterpret_cast<const unsigned char*>(before.data());
    int headPen64 = 0;
    for (std::size_t i = 0; i + 1 < head; ++i) {
        if (!usable_[c[i]]) return std::nullopt;
        headPen64 += before64_[c[i] * kCharacters + c[i + 1]];
    }
    if (head > 0 && !usable_[c[head - 1]]) return std::nullopt;
    for (std::size_t i = before.size() - tail; i < before.size(); ++i)
        if (!usable_[c[i]]) return std::nullopt;
    TextSpan span{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    int beforeEdge64 = head > 0 ? headPen64 + advanceAt(before, head - 1) : 0;
    int afterEdge64 = head > 0 ? headPen64 + advanceAt(after, head - 1) : 0;
    if (!addInk(before, head, before.size() - tail, beforeEdge64, span) ||
        !addInk(after, head, after.size() - tail, afterEdge64, span))
        return std::nullopt;
    if (beforeEdge64 != afterEdge64) {
        addInk(before, before.size() - tail, before.size(), beforeEdge64, span);
        addInk(after, after.size() - tail, after.size(), afterEdge64, span);
    }
    return span.from < span.to ? span : TextSpan{};
}

// Widens `span` by the ink of characters [from, to) of text, the first at `pen64`, which ends
// at the pen after the last.
bool QtGlyphTable::addInk(std::string_view text, std::size_t from, std::size_t to, int& pen64,
                          TextSpan& span) const {
    for (std::size_t i = from; i < to; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!usable_[c]) return false;
        const int column = floorDiv64(pen64);
        span.from = std::min(span.from, column + inkLeft_[c]);
        span.to = std::max(span.to, column + inkRight_[c] + 1);
        pen64 += advanceAt(text, i);
    }
    return true;
}

std::optional<TextSpan> QtGlyphTable::inkChange(std::string_view before, std::string_view after) {
    if (const auto known = knownInkChange(before, after)) return known;
    if (!covers(before) || !covers(after)) return std::nullopt;
    return knownInkChange(before, after);
}

void QtGlyphTable::addToRun(std::size_t j) {
    glyphs_.push_back(glyph_[placed_[j].c]);
    positions_.emplace_back(placed_[j].pen64 / 64.0, 0.0);
}

void QtGlyphTable::paintRun(QPainter& painter, QPointF origin) {
    run_.setRawFont(raw_);
    run_.setRawData(glyphs_.data(), positions_.data(), static_cast<int>(glyphs_.size()));
    painter.drawGlyphRun(origin, run_);
}

void usePen(QPainter& painter, const QColor& color) {
    const QPen& pen = painter.pen();
    if (pen.color() != color || pen.style() != Qt::SolidLine ||
        pen.brush().style() != Qt::SolidPattern)
        painter.setPen(color);
}

namespace {

// The image under the painter, when text drawn there in a plain pen can be kept as cells.
QImage* plainImage(QPainter& painter, bool penGiven) {
    QImage* image = plainImageOf(painter);
    if (!image || penGiven) return image;
    const QPen& pen = painter.pen();
    return pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern ? image
                                                                                   : nullptr;
}

}  // namespace

// Each glyph owns the columns from its pen position to the next glyph's (the first and the last
// out to their ink): a cell is those columns of the clip, and its pixels follow from what lay
// there and from every glyph whose ink reaches into it. Cells kept for the same are copied; the
// others are drawn by the painter, clipped to them, and kept.
bool QtGlyphTable::drawCells(QPainter& painter, QPointF origin, const QRect& clip,
                             const QColor* pen) {
    QImage* image = plainImage(painter, pen != nullptr);
    if (!image || !wholePixel(origin.x()) || !wholePixel(origin.y())) return false;
    const QRect area = within(clip, image->rect());
    const QRgb penRgba = pen ? pen->rgba() : painter.pen().color().rgba();
    if (area.isEmpty() || !cellKeys(penRgba, origin, area)) return false;
    CellImage pixels(*image);
    const std::span<const CellKey> keys(cellKeys_.data(), keyCount_);
    missedKeys_.clear();
    cells_.copyKept(keys, pixels, missedKeys_);
    if (missedKeys_.empty()) return true;
    QRegion missed;
    for (const std::size_t k : missedKeys_) {
        cells_.takeBackground(keys[k], *image);
        missed += keys[k].area;
    }
    // Only the glyphs that reach into a cell to draw, clipped to those cells.
    glyphs_.clear();
    positions_.clear();
    for (std::size_t j = 0; j < placedCount_; ++j)
        if (missed.intersects(inkOf(origin, j, clip))) addToRun(j);
    // The cells lie inside the clip: they are the painter's clip for this drawing.
    painter.save();
    if (missed.rectCount() == 1) {
        painter.setClipRect(missed.boundingRect());
    } else {
        painter.setClipRegion(missed);
    }
    if (pen) usePen(painter, *pen);
    paintRun(painter, origin);
    painter.restore();
    cells_.keepDrawn(*image);
    return true;
}

// The columns glyph `j` may ink, over the rows of `clip`.
QRect QtGlyphTable::inkOf(QPointF origin, std::size_t j, const QRect& clip) const {
    const int column = floorDiv64(static_cast<int>(origin.x()) * 64 + placed_[j].pen64);
    const int from = column + inkLeft_[placed_[j].c];
    const int to = column + inkRight_[placed_[j].c] + 1;
    return {from, clip.top(), to - from, clip.height()};
}

bool QtGlyphTable::cellKeys(QRgb pen, QPointF origin, const QRect& area) {
    keyCount_ = 0;
    const std::size_t n = placedCount_;
    if (inks_.size() < n) inks_.resize(n);
    if (cellKeys_.size() < n) cellKeys_.resize(n);
    Ink* const inks = inks_.data();
    const int left64 = static_cast<int>(origin.x()) * 64;
    const int baseline = static_cast<int>(origin.y());
    const int baseline64 = baseline * 64;
    int inkFrom = std::numeric_limits<int>::max();
    int inkTo = std::numeric_limits<int>::min();
    // How far left of its column any glyph's ink reaches.
    int reachLeft = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const unsigned char c = placed_[j].c;
        const int x64 = left64 + placed_[j].pen64;
        const int column = floorDiv64(x64);
        if (j > 0 && column < inks[j - 1].column) return false;
        inks[j] = {column,
                   column + inkLeft_[c],
                   column + inkRight_[c] + 1,
                   baseline + inkTop_[c],
                   baseline + inkBottom_[c],
                   x64,
                   glyph_[c]};
        inkFrom = std::min(inkFrom, inks[j].left);
        inkTo = std::max(inkTo, inks[j].right);
        reachLeft = std::min(reachLeft, inkLeft_[c]);
    }
    const int areaLeft = area.left();
    const int areaRight = area.right() + 1;
    const int areaTop = area.top();
    const int areaBottom = area.bottom() + 1;
    CellKey* key = cellKeys_.data();
    // Glyphs before `first` end left of the cell and would not have ended the search: while
    // cells move right, they end left of every cell still to come.
    std::size_t first = 0;
    int lastFrom = std::numeric_limits<int>::min();
    int lastTo = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < n; ++i) {
        const int from = std::max(i == 0 ? inkFrom : inks[i].column, areaLeft);
        const int to = std::min(i + 1 == n ? inkTo : inks[i + 1].column, areaRight);
        if (from >= to) continue;
        if (from < lastFrom || to < lastTo) first = 0;
        lastFrom = from;
        lastTo = to;
        while (first < n && inks[first].right <= from && inks[first].column + reachLeft < to)
            ++first;
        // Rows that no glyph inks keep what lies there: the cell is the rows between.
        int top = areaBottom;
        int bottom = areaTop;
        std::size_t count = 0;
        // Glyphs come in column order: past one whose ink cannot reach back into the cell,
        // none can.
        for (std::size_t j = first; j < n && inks[j].column + reachLeft < to; ++j) {
            const Ink& ink = inks[j];
            if (ink.right <= from || ink.left >= to) continue;
            if (count == CellKey::kMaxGlyphs) return false;
            key->glyphs[count++] = {ink.glyph, ink.x64 - from * 64, 0};
            top = std::min(top, ink.top);
            bottom = std::max(bottom, ink.bottom);
        }
        top = std::max(top, areaTop);
        bottom = std::min(bottom, areaBottom);
        if (count == 0 || top >= bottom) continue;
        key->area = QRect(from, top, to - from, bottom - top);
        key->pen = pen;
        key->count = count;
        for (std::size_t g = 0; g < count; ++g) key->glyphs[g].y64 = baseline64 - top * 64;
        if (!QtGlyphCells::fits(*key)) return false;
        ++key;
    }
    keyCount_ = static_cast<std::size_t>(key - cellKeys_.data());
    return true;
}

}  // namespace qm
