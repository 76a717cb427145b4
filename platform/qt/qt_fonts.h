#pragma once

#include <QFont>
#include <QFontMetrics>
#include <deque>

#include "platform/font.h"

namespace qm {

// The Qt font for a font request: a negative height is the em height in pixels, a positive
// one the cell height.
QFont qtFontFor(const FontSpec& spec);

// Fonts and their metrics, built once per request: labels ask for text extents on every tick.
class QtFonts {
  public:
    const QFont& font(const FontSpec& spec) { return entry(spec).font; }
    const QFontMetrics& metrics(const FontSpec& spec) { return entry(spec).metrics; }

  private:
    struct Entry {
        FontSpec spec;
        QFont font;
        QFontMetrics metrics;
    };
    const Entry& entry(const FontSpec& spec);
    std::deque<Entry> entries_;
};

}  // namespace qm
