/*
 * Converts rectangles, points and colours between the port's types and Qt's, and combines Qt
 * rectangles inline by their inclusive edges, with the overlap test built on the intersection.
 */
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <algorithm>

#include "platform/port/geometry.h"

namespace qm {

inline QRect toQRect(const Rect& r) {
    return {r.left, r.top, r.width, r.height};
}
inline Rect toRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}
inline QPoint toQPoint(Point p) {
    return {p.x, p.y};
}
inline Point toPoint(const QPoint& p) {
    return {p.x(), p.y()};
}
// QRect's own intersection and containment are calls into Qt that first put rectangles in
// order; these take rectangles that are in order already, as every frame's areas are.
inline QRect meet(const QRect& a, const QRect& b) {
    const int left = std::max(a.left(), b.left());
    const int top = std::max(a.top(), b.top());
    const int right = std::min(a.right(), b.right());
    const int bottom = std::min(a.bottom(), b.bottom());
    // Equal edges still share a pixel: columns 0 to 9 and 9 to 12 meet in column 9, but 0 to 9 and
    // 10 to 19 give left 10, right 9.
    if (left > right || top > bottom) return {};
    return {QPoint(left, top), QPoint(right, bottom)};
}
inline bool overlap(const QRect& a, const QRect& b) {
    return !meet(a, b).isEmpty();
}
// Neither may be empty: a default QRect runs from 0 to -1 and would stretch the result to the
// origin.
inline QRect bounding(const QRect& a, const QRect& b) {
    return {QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
            QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()))};
}
inline bool holds(const QRect& outer, const QRect& inner) {
    return !inner.isEmpty() && inner.left() >= outer.left() && inner.right() <= outer.right() &&
           inner.top() >= outer.top() && inner.bottom() <= outer.bottom();
}
inline QColor toQColor(Rgb c) {
    return {c.r, c.g, c.b};
}
inline Rgb toRgb(const QColor& c) {
    // Alpha is dropped; each channel is 0 to 255, so the casts lose nothing.
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

}  // namespace qm
