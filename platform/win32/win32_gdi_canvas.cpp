/*
 * Draws fills, pictures and text on a device context it borrows, with fonts and picture sources
 * from the two caches. Background mode and alignment are set once per canvas, colours and fonts on
 * each call.
 */
#include "platform/win32/win32_gdi_canvas.h"

#include "platform/win32/win32_utf16.h"

namespace qm::win32 {

GdiCanvas::GdiCanvas(HDC dc, FontCache& fonts, DibCache& pictures)
    : dc_(dc), fonts_(fonts), pictures_(pictures) {
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
}

void GdiCanvas::fillRect(const Rect& area, Rgb color) {
    const RECT r{area.left, area.top, area.right(), area.bottom()};
    SetDCBrushColor(dc_, toColorRef(color));
    // The stock DC brush takes the colour just set, so no brush is created or deleted.
    FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void GdiCanvas::drawBitmap(const Bitmap& picture, Point at, const Rect& clip) {
    const Rect shown = intersect(Rect{at.x, at.y, picture.width, picture.height}, clip);
    if (shown.empty()) return;
    // The source offset skips what the clip cut off: a picture at x 10 clipped from x 14 is copied
    // from its column 4.
    BitBlt(dc_, shown.left, shown.top, shown.width, shown.height, pictures_.get(picture),
           shown.left - at.x, shown.top - at.y, SRCCOPY);
}

void GdiCanvas::drawText(Point at, std::string_view utf8, const FontRequest& font) {
    const std::wstring text = toUtf16(utf8);
    SelectObject(dc_, fonts_.get(font));
    SetTextColor(dc_, toColorRef(font.color));
    TextOutW(dc_, at.x, at.y, text.c_str(), static_cast<int>(text.size()));
}

}  // namespace qm::win32
