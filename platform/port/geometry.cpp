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

Rect unite(const Rect& a, const Rect& b) {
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
