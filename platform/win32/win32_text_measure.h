#pragma once

#include <string_view>

#include "platform/port/font.h"
#include "platform/port/geometry.h"
#include "platform/win32/win32_api.h"
#include "platform/win32/win32_font_cache.h"

namespace qm::win32 {

// Text extents in a screen-compatible DC kept for the purpose: labels measure their text on
// every change of caption.
class TextMeasure {
  public:
    explicit TextMeasure(FontCache& fonts);
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    Size extent(const FontRequest& font, std::string_view utf8);

  private:
    FontCache& fonts_;
    HDC dc_;
    HGDIOBJ originalFont_;
};

}  // namespace qm::win32
