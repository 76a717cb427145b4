#pragma once

#include <optional>

#include "platform/port/display_scale.h"
#include "platform/port/geometry.h"

namespace qm {

// A pointer position over the window in the receiver's pixels, with the device pixel it lies on
// and the scale the pictures are shown at there. What is see-through is cut from the pictures
// as drawn for the device, which at a scale above 1 is finer than a design pixel. A plain point
// is its own device pixel.
struct ClientPoint {
    // Implicit: a source that knows no finer position gives a plain point.
    ClientPoint(Point point) : at(point), device(point) {}  // NOLINT(google-explicit-constructor)
    ClientPoint(Point point, Point devicePixel, DisplayScale shownAt)
        : at(point), device(devicePixel), scale(shownAt) {}

    Point at;
    Point device;
    DisplayScale scale;
    // The same pointer on the screen, where the source read it from the same event.
    std::optional<Point> screen;
};

}  // namespace qm
