#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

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
inline QColor toQColor(Rgb c) {
    return {c.r, c.g, c.b};
}
inline Rgb toRgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

}  // namespace qm
