#include "platform/framework/image.h"

namespace qm {

Rect TImage::pictureRect() const {
    if (!picture_) return {};
    return intersect(BoundsRect(), {Left(), Top(), picture_->width, picture_->height});
}

// At a scale the picture is drawn afresh from its top-left corner's device pixel and clipped to
// its rectangle's device pixels, as the scaled canvas draws it.
std::optional<Rgb> TImage::pixelAt(const ClientPoint& client, ScaledPictures& shown) const {
    const DisplayScale scale = client.scale;
    if (scale.identity()) {
        if (!pictureRect().contains(client.at)) return std::nullopt;
        return picture_->pixel(client.at.x - Left(), client.at.y - Top());
    }
    if (!picture_ || !scale.toDevice(pictureRect()).contains(client.device)) return std::nullopt;
    const Bitmap& drawn = shown.at(*picture_, scale.factor());
    const Point origin = scale.toDevice(Point{Left(), Top()});
    const Point inside{client.device.x - origin.x, client.device.y - origin.y};
    if (!Rect{0, 0, drawn.width, drawn.height}.contains(inside)) return std::nullopt;
    return drawn.pixel(inside.x, inside.y);
}

void TImage::paint(Canvas& canvas, const Rect& dirty) const {
    const Rect clip = intersect(pictureRect(), dirty);
    if (!clip.empty()) canvas.drawBitmap(*picture_, {Left(), Top()}, clip);
}

}  // namespace qm
