#include "platform/qt/qt_canvas.h"

#include "platform/qt/qt_geometry.h"

namespace qm {

void QtCanvas::fillRect(const Rect& area, Rgb color) {
    painter_.fillRect(toQRect(area), toQColor(color));
}

void QtCanvas::drawBitmap(const Bitmap& picture, Point at, const Rect& clip) {
    const Rect shown = intersect(clip, {at.x, at.y, picture.width, picture.height});
    if (shown.empty()) return;
    // On a high-density screen the image holds the picture drawn for the device's pixels, and
    // its source rectangle is in those pixels.
    const qreal ratio = painter_.device()->devicePixelRatioF();
    const QRectF source((shown.left - at.x) * ratio, (shown.top - at.y) * ratio,
                        shown.width * ratio, shown.height * ratio);
    painter_.drawImage(QRectF(toQRect(shown)), bitmaps_.image(picture, ratio), source);
}

void QtCanvas::drawText(Point at, std::string_view utf8, const FontRequest& font) {
    const bool clipped = cells_ && painter_.hasClipping();
    fonts_.draw(painter_, at, font, utf8, visible_, clipped ? &clip_ : nullptr);
}

void QtCanvas::clipTo(const QRect& dirty) {
    painter_.setClipRect(dirty);
    visible_ = {dirty.left(), dirty.left() + dirty.width()};
    clip_ = dirty;
}

}  // namespace qm
