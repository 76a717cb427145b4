#include "platform/qt/qt_canvas.h"

#include "platform/qt/qt_geometry.h"
#include "platform/qt/qt_image_pixels.h"

namespace qm {

// A clip set before the canvas came is not known to it: then only the painter draws.
QtCanvas::QtCanvas(QPainter& painter, QtFonts& fonts, QtBitmaps& bitmaps)
    : painter_(painter), fonts_(fonts), bitmaps_(bitmaps) {
    if (painter_.hasClipping()) return;
    plain_ = plainImageOf(painter_);
    if (plain_) clip_ = plain_->rect();
}

void QtCanvas::flushFill() {
    if (fill_) fillPixels(*plain_, fill_->area, fill_->color);
    fill_.reset();
}

void QtCanvas::fillRect(const Rect& area, Rgb color) {
    flushFill();
    if (plain_) {
        fill_ = Fill{toQRect(area) & clip_ & plain_->rect(), toQColor(color).rgb()};
        return;
    }
    painter_.fillRect(toQRect(area), toQColor(color));
}

void QtCanvas::drawBitmap(const Bitmap& picture, Point at, const Rect& clip) {
    const Rect shown = intersect(clip, {at.x, at.y, picture.width, picture.height});
    if (shown.empty()) return;
    // On a high-density screen the image holds the picture drawn for the device's pixels, and
    // its source rectangle is in those pixels.
    const qreal ratio = painter_.device()->devicePixelRatioF();
    const QImage& image = bitmaps_.image(picture, ratio);
    if (plain_ && copiesPlainly(image) && image.size() == QSize(picture.width, picture.height)) {
        const QRect target = toQRect(shown) & clip_ & plain_->rect();
        if (fill_ && target.contains(fill_->area)) fill_.reset();
        flushFill();
        const QRect source(shown.left - at.x, shown.top - at.y, shown.width, shown.height);
        return copyPixels(*plain_, toQRect(shown).topLeft(), image, source, clip_);
    }
    flushFill();
    const QRectF source((shown.left - at.x) * ratio, (shown.top - at.y) * ratio,
                        shown.width * ratio, shown.height * ratio);
    painter_.drawImage(QRectF(toQRect(shown)), image, source);
}

void QtCanvas::drawImage(QPoint at, const QImage& picture) {
    flushFill();
    if (plain_ && copiesPlainly(picture))
        return copyPixels(*plain_, at, picture, picture.rect(), clip_);
    painter_.drawImage(QPointF(at), picture);
}

void QtCanvas::drawText(Point at, std::string_view utf8, const FontRequest& font) {
    flushFill();
    const bool clipped = cells_ && painter_.hasClipping();
    fonts_.draw(painter_, at, font, utf8, visible_, clipped ? &clip_ : nullptr);
}

void QtCanvas::clipTo(const QRect& dirty) {
    flushFill();
    painter_.setClipRect(dirty);
    visible_ = {dirty.left(), dirty.left() + dirty.width()};
    clip_ = dirty;
    plain_ = plainImageOf(painter_);
}

}  // namespace qm
