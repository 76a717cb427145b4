/*
 * Forwards each drawing call to the device canvas with its geometry converted; colours and text
 * pass through unchanged.
 */
#include "platform/scaling/scaled_canvas.h"

namespace qm {

void ScaledCanvas::fillRect(const Rect& area, Rgb color) {
    device_.fillRect(scale_.toDevice(area), color);
}

void ScaledCanvas::drawBitmap(const Bitmap& picture, Point at, const Rect& clip) {
    // The picture comes back already sized for the device, so only its corner and clip need
    // converting.
    device_.drawBitmap(pictures_.at(picture, scale_.factor()), scale_.toDevice(at),
                       scale_.toDevice(clip));
}

void ScaledCanvas::drawText(Point at, std::string_view utf8, const FontRequest& font) {
    device_.drawText(scale_.toDevice(at), utf8, scale_.toDevice(font));
}

}  // namespace qm
