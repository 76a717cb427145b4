#include "platform/port/geometry.h"

#include <algorithm>

namespace qm {

Rect intersect(const Rect& a, const Rect& b) {
    const int l = std::max(a.left, b.left);
    const int t = std::max(a.top, b.top);
    const int r = std::min(a.right(), b.right());
    const int btm = std::min(a.bottom(), b.bottom());
    if (r <= l || btm <= t) return {};
    return {l, t, r - l, btm - t};
}

Rect offset(const Rect& r, Point by) {
    return {r.left + by.x, r.top + by.y, r.width, r.height};
}

}  // namespace qm
