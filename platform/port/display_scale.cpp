/*
 * Converts coordinates, sizes, rectangles and fonts between design and device pixels. The
 * overloads build on one rounding rule for each direction, so a point and a rectangle edge at the
 * same place land together. Only covering rounds differently, outward on each side.
 */
#include "platform/port/display_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/port/client_point.h"

namespace qm {

int DisplayScale::toDevice(int design) const {
    // Halves go up on both sides of zero: at scale 1.5, 1 becomes 2 and -1 becomes -1.
    return static_cast<int>(std::floor(design * scale_ + 0.5));
}

Point DisplayScale::toDevice(Point design) const {
    return {toDevice(design.x), toDevice(design.y)};
}

Size DisplayScale::toDevice(Size design) const {
    return {toDevice(design.width), toDevice(design.height)};
}

Rect DisplayScale::toDevice(const Rect& design) const {
    const int left = toDevice(design.left);
    const int top = toDevice(design.top);
    // The width comes from the mapped edges, so it depends on position: at scale 1.5 a one-pixel
    // width becomes 2 at left 0, but 1 at left 1.
    return {left, top, toDevice(design.right()) - left, toDevice(design.bottom()) - top};
}

FontRequest DisplayScale::toDevice(const FontRequest& design) const {
    FontRequest device = design;
    // Scaling the magnitude keeps both signs at the same size: -11 at 1.5 gives -17, where
    // rounding the signed value would give -16.
    const int size = std::max(1, toDevice(std::abs(design.height)));
    device.height = design.height < 0 ? -size : size;
    return device;
}

// The design pixel whose device span holds this pixel: its centre may fall on the boundary,
// which toDevice rounds up, so the pixel belongs to the design pixel before it.
int DisplayScale::toDesign(int device) const {
    // At scale 1.5, device pixel 1 gives 1.5 / 1.5 = 1 and so design 0, while pixel 2 gives 1.67,
    // rounded up to 2, and so design 1.
    return static_cast<int>(std::ceil((device + 0.5) / scale_)) - 1;
}

Point DisplayScale::toDesign(Point device) const {
    return {toDesign(device.x), toDesign(device.y)};
}

Size DisplayScale::toDesign(Size device) const {
    return {toDesign(device.width), toDesign(device.height)};
}

Rect DisplayScale::toDesign(const Rect& device) const {
    const int left = toDesign(device.left);
    const int top = toDesign(device.top);
    return {left, top, toDesign(device.right()) - left, toDesign(device.bottom()) - top};
}

FontRequest DisplayScale::toDesign(const FontRequest& device) const {
    FontRequest design = device;
    const int size = std::max(1, toDesign(std::abs(device.height)));
    design.height = device.height < 0 ? -size : size;
    return design;
}

ClientPoint DisplayScale::toDesign(const ClientPoint& device) const {
    // Scales multiply: a point already shown at 2 and taken back through 1.5 carries 3.
    ClientPoint design{toDesign(device.at), device.device,
                       DisplayScale(device.scale.factor() * scale_)};
    if (device.screen) design.screen = toDesign(*device.screen);
    return design;
}

// At scale 1.5, device edges 1 and 4 become design edges 0 and 3.
Rect DisplayScale::covering(const Rect& device) const {
    const int left = static_cast<int>(std::floor(device.left / scale_));
    const int top = static_cast<int>(std::floor(device.top / scale_));
    const int right = static_cast<int>(std::ceil(device.right() / scale_));
    const int bottom = static_cast<int>(std::ceil(device.bottom() / scale_));
    return {left, top, right - left, bottom - top};
}

}  // namespace qm
