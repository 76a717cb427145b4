#pragma once

#include <string>

#include "platform/port/backend.h"
#include "platform/win32/win32_api.h"
#include "platform/win32/win32_dib_cache.h"
#include "platform/win32/win32_font_cache.h"

namespace qm::win32 {

// The framework's drawing calls on a GDI device context, clipped by the DC's clip region.
class GdiCanvas : public Canvas {
  public:
    GdiCanvas(HDC dc, FontCache& fonts, DibCache& pictures);
    void fillRect(const Rect& area, Rgb color) override;
    void drawBitmap(const Bitmap& picture, Point at, const Rect& clip) override;
    void drawText(Point at, std::string_view utf8, const FontRequest& font) override;

  private:
    HDC dc_;
    FontCache& fonts_;
    DibCache& pictures_;
};

inline COLORREF toColorRef(Rgb color) {
    return RGB(color.r, color.g, color.b);
}

}  // namespace qm::win32
