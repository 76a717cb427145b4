/*
 * Joins and shifts rectangles, giving new values and leaving the arguments as they were.
 */
#include "platform/port/geometry.h"

#include <algorithm>

namespace qm {

Rect unite(const Rect& a, const Rect& b) {
    // Without this, a default rectangle would stretch the union to the origin.
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int l = std::min(a.left, b.left);
    const int t = std::min(a.top, b.top);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

Rect offset(const Rect& r, Point by) {
    return {r.left + by.x, r.top + by.y, r.width, r.height};
}

}  // namespace qm
