/*
 * Chooses a monitor in two passes: the first looks for the largest shared area, and only when no
 * monitor shares a pixel does the second compare distances. Both measure against the full bounds,
 * while the answer is the work area.
 */
#include "platform/port/monitor_pick.h"

#include <cstdint>
#include <limits>

namespace qm {
namespace {

std::int64_t overlapArea(const Rect& a, const Rect& b) {
    const Rect common = intersect(a, b);
    // Widened before multiplying, since the product can exceed an int.
    return static_cast<std::int64_t>(common.width) * common.height;
}

std::int64_t axisGap(int lo, int hi, int otherLo, int otherHi) {
    if (hi <= otherLo) return static_cast<std::int64_t>(otherLo) - hi;
    if (otherHi <= lo) return static_cast<std::int64_t>(lo) - otherHi;
    return 0;
}

std::int64_t squaredDistance(const Rect& a, const Rect& b) {
    const std::int64_t dx = axisGap(a.left, a.right(), b.left, b.right());
    const std::int64_t dy = axisGap(a.top, a.bottom(), b.top, b.bottom());
    // Left squared, as only the order of distances matters.
    return dx * dx + dy * dy;
}

}  // namespace

Rect pickWorkArea(std::span<const Monitor> monitors, const Rect& window) {
    const Monitor* best = nullptr;
    std::int64_t bestOverlap = 0;
    for (const Monitor& m : monitors) {
        const std::int64_t area = overlapArea(m.bounds, window);
        // Strictly greater, so a tie keeps the earlier monitor and zero overlap selects none.
        if (area > bestOverlap) {
            bestOverlap = area;
            best = &m;
        }
    }
    if (best) return best->workArea;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const Monitor& m : monitors) {
        const std::int64_t d = squaredDistance(m.bounds, window);
        if (d < bestDistance) {
            bestDistance = d;
            best = &m;
        }
    }
    return best ? best->workArea : window;
}

}  // namespace qm
