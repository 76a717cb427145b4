#include "platform/qt/qt_glyph_table.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace qm {

namespace {

bool printable(char c) {
    return c >= 0x20 && c < 0x7f;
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

bool QtGlyphTable::covers(std::string_view text) {
    std::bitset<kCharacters> fresh;
    for (const char c : text) {
        if (!printable(c)) return false;
        if (!known_[static_cast<unsigned char>(c)]) fresh.set(static_cast<unsigned char>(c));
    }
    if (fresh.any() && contextFree_) contextFree_ = learn(fresh);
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
    }
    known_ |= fresh;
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

int QtGlyphTable::advance64(unsigned char c, const char* next) const {
    if (!next) return alone64_[c];
    return before64_[c * kCharacters + static_cast<unsigned char>(*next)];
}

int QtGlyphTable::width64(std::string_view text) const {
    int sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        sum += advance64(static_cast<unsigned char>(text[i]),
                         i + 1 < text.size() ? &text[i + 1] : nullptr);
    return sum;
}

void QtGlyphTable::draw(QPainter& painter, QPointF origin, std::string_view text,
                        TextColumns visible) {
    glyphs_.clear();
    positions_.clear();
    int pen64 = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const qreal x = pen64 / 64.0;
        const qreal at = origin.x() + x;
        if (at + inkRight_[c] > visible.from && at + inkLeft_[c] < visible.to) {
            glyphs_.push_back(glyph_[c]);
            positions_.emplace_back(x, 0.0);
        }
        pen64 += advance64(c, i + 1 < text.size() ? &text[i + 1] : nullptr);
    }
    if (glyphs_.empty()) return;
    run_.setRawFont(raw_);
    run_.setRawData(glyphs_.data(), positions_.data(), static_cast<int>(glyphs_.size()));
    painter.drawGlyphRun(origin, run_);
}

}  // namespace qm
