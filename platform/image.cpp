/*
 * Shows the picture unscaled from the control's top-left corner, cut to its bounds. pixelAt and
 * paint both test against pictureRect, which is empty without a picture, before they touch the
 * picture.
 */
#include "platform/image.h"

namespace qm {

Rect TImage::pictureRect() const {
    if (!picture_) return {};
    return intersect(BoundsRect(), {Left(), Top(), picture_->width, picture_->height});
}

std::optional<Rgb> TImage::pixelAt(Point client) const {
    if (!pictureRect().contains(client)) return std::nullopt;
    return picture_->pixel(client.x - Left(), client.y - Top());
}

void TImage::paint(Canvas& canvas, const Rect& dirty) const {
    const Rect clip = intersect(pictureRect(), dirty);
    if (!clip.empty()) canvas.drawBitmap(*picture_, {Left(), Top()}, clip);
}

}  // namespace qm
