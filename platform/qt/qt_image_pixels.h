#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

class QPainter;

namespace qm {

// The image a painter draws on when an opaque fill or copy through it comes out as the same
// pixels written straight into the image: 32-bit RGB, one pixel a device pixel, no transform,
// full opacity, source-over. Otherwise none.
QImage* plainImageOf(const QPainter& painter);

// Whether copying `picture` gives what drawing it does: opaque 32-bit RGB at one pixel a pixel.
bool copiesPlainly(const QImage& picture);

// `area`, clipped to the image, set to `color` (opaque).
void fillPixels(QImage& image, const QRect& area, QRgb color);

// The pixels of `from` inside `source` copied to `image` with their top-left corner at `to`,
// clipped to `clip` and to both images.
void copyPixels(QImage& image, QPoint to, const QImage& from, QRect source, const QRect& clip);

}  // namespace qm
