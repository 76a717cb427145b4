#include "platform/qt/qt_canvas.h"

#include "platform/qt/qt_geometry.h"
#include "platform/qt/qt_image_pixels.h"

namespace qm {

// A clip set before the canvas came is not known to it: then only the painter draws.
QtCanvas::QtCanvas(QPainter& painter, QtFonts& fonts, QtBitmaps& bitmaps)
    : painter_(painter), fonts_(fonts), bitmaps_(bitmaps) {
    if (painter_.hasClipping()) return;
    plain_ = plainDevice();
    if (plain_) clip_ = plain_->rect();
}

void QtCanvas::flushFill() {
    if (fill_) fillPixels(*plain_, fill_->area, fill_->color);
    fill_.reset();
}

void QtCanvas::fillRect(const Rect& area, Rgb color) {
    flushFill();
    if (plain_) {
        fill_ =
            Fill{meet(meet(toQRect(area), clip_), plain_->rect()), qRgb(color.r, color.g, color.b)};
        return;
    }
    painting().fillRect(toQRect(area), toQColor(color));
}

void QtCanvas::drawBitmap(const Bitmap& picture, Point at, const Rect& clip) {
    const Rect shown = intersect(clip, {at.x, at.y, picture.width, picture.height});
    if (shown.empty()) return;
    // On a high-density screen the image holds the picture drawn for the device's pixels, and
    // its source rectangle is in those pixels. A plain image is one pixel a pixel.
    const qreal ratio = plain_ ? 1.0 : painter_.device()->devicePixelRatioF();
    const QImage& image = bitmaps_.image(picture, ratio);
    if (plain_ && copiesPlainly(image) && image.width() == picture.width &&
        image.height() == picture.height) {
        const QRect target = meet(meet(toQRect(shown), clip_), plain_->rect());
        if (fill_ && holds(target, fill_->area)) fill_.reset();
        flushFill();
        const QRect source(shown.left - at.x, shown.top - at.y, shown.width, shown.height);
        return copyPixels(*plain_, toQRect(shown).topLeft(), image, source, clip_);
    }
    flushFill();
    const QRectF source((shown.left - at.x) * ratio, (shown.top - at.y) * ratio,
                        shown.width * ratio, shown.height * ratio);
    painting().drawImage(QRectF(toQRect(shown)), image, source);
}

void QtCanvas::drawImage(QPoint at, const QImage& picture) {
    flushFill();
    if (plain_ && copiesPlainly(picture))
        return copyPixels(*plain_, at, picture, picture.rect(), clip_);
    painting().drawImage(QPointF(at), picture);
}

void QtCanvas::drawText(Point at, std::string_view utf8, const FontRequest& font) {
    flushFill();
    // The text clips the painter itself where it has to draw.
    if (cells_ && clipSet_) return fonts_.draw(painter_, at, font, utf8, visible_, &clip_);
    fonts_.draw(painting(), at, font, utf8, visible_);
}

void QtCanvas::clipTo(const QRect& dirty) {
    flushFill();
    visible_ = {dirty.left(), dirty.left() + dirty.width()};
    clip_ = dirty;
    clipSet_ = true;
    plain_ = plainDevice();
    painterClipped_ = false;
    if (!plain_) painting();
}

QImage* QtCanvas::plainDevice() {
    if (!plainDevice_) plainDevice_ = plainImageOf(painter_);
    return *plainDevice_;
}

QPainter& QtCanvas::painting() {
    if (!painterClipped_) painter_.setClipRect(clip_);
    painterClipped_ = true;
    return painter_;
}

}  // namespace qm
