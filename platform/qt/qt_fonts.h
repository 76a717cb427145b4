#pragma once

#include <QFont>
#include <QFontMetrics>
#include <deque>

#include "platform/font.h"

namespace qm {

// The Qt font for a font request: a negative height is the em height in pixels, a positive
// one the cell height.
QFont qtFontFor(const FontRequest& request);

// Fonts and their metrics, built once per request: labels ask for text extents on every tick.
class QtFonts {
  public:
    const QFont& font(const FontRequest& request) { return entry(request).font; }
    const QFontMetrics& metrics(const FontRequest& request) { return entry(request).metrics; }

  private:
    struct Entry {
        FontRequest request;
        QFont font;
        QFontMetrics metrics;
    };
    const Entry& entry(const FontRequest& request);
    std::deque<Entry> entries_;
};

}  // namespace qm
