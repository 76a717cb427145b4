#include "platform/qt/qt_canvas.h"

#include "platform/qt/qt_geometry.h"

namespace qm {

void QtCanvas::fillRect(const Rect& area, Rgb color) {
    painter_.fillRect(toQRect(area), toQColor(color));
}

void QtCanvas::drawBitmap(const Bitmap& picture, Point at, const Rect& clip) {
    const Rect shown = intersect(clip, {at.x, at.y, picture.width, picture.height});
    if (shown.empty()) return;
    const QRect source(shown.left - at.x, shown.top - at.y, shown.width, shown.height);
    painter_.drawImage(toQRect(shown), bitmaps_.image(picture), source);
}

void QtCanvas::drawText(Point at, std::string_view utf8, const FontRequest& font) {
    fonts_.draw(painter_, at, font, utf8);
}

}  // namespace qm
