/*
 * Answers a navigation request with an index into the list of children, or nothing, and keeps no
 * state. List moves are index arithmetic, while screen moves measure the gap from the starting
 * child to each child and keep the smallest. The start is checked against the list before a child
 * is read.
 */
#include "platform/port/accessible_navigation.h"

#include <limits>

namespace qm {
namespace {

// How far `to` lies from `from` in that direction, edge to edge; none unless wholly that way.
std::optional<int> gap(const Rect& from, const Rect& to, AccessibleDirection direction) {
    // Stays negative for a way that is not on screen, which then counts as no gap.
    int distance = -1;
    switch (direction) {
        case AccessibleDirection::Up:
            distance = from.top - to.bottom();
            break;
        case AccessibleDirection::Down:
            distance = to.top - from.bottom();
            break;
        case AccessibleDirection::Left:
            distance = from.left - to.right();
            break;
        case AccessibleDirection::Right:
            distance = to.left - from.right();
            break;
        default:
            break;
    }
    // Touching edges give 0 and count. Going left from an edge at 100, a right edge at 90 gives
    // 10, one at 110 gives -10 and is refused. Sideways offset plays no part.
    if (distance < 0) return std::nullopt;
    return distance;
}

std::optional<std::size_t> nearest(std::span<const AccessibleChild> children, std::size_t from,
                                   AccessibleDirection direction) {
    std::optional<std::size_t> best;
    int bestGap = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The start is measured too, but with a positive size it gets minus its own extent and
        // drops out.
        const std::optional<int> distance =
            gap(children[from].bounds, children[i].bounds, direction);
        // Gaps of 12, 5 and 5 keep the second child, because an equal gap does not replace the
        // best.
        if (!distance || *distance >= bestGap) continue;
        bestGap = *distance;
        best = i;
    }
    return best;
}

}  // namespace

std::optional<std::size_t> navigateAccessible(std::span<const AccessibleChild> children,
                                              std::optional<std::size_t> from,
                                              AccessibleDirection direction) {
    const std::size_t count = children.size();
    if (!from) {
        if (count == 0) return std::nullopt;
        if (direction == AccessibleDirection::FirstChild) return 0;
        if (direction == AccessibleDirection::LastChild) return count - 1;
        return std::nullopt;
    }
    // Guards the unchecked children[from] in nearest.
    if (*from >= count) return std::nullopt;
    switch (direction) {
        case AccessibleDirection::Next:
            return *from + 1 < count ? std::optional(*from + 1) : std::nullopt;
        case AccessibleDirection::Previous:
            return *from > 0 ? std::optional(*from - 1) : std::nullopt;
        case AccessibleDirection::FirstChild:
        case AccessibleDirection::LastChild:
            return std::nullopt;
        default:
            return nearest(children, *from, direction);
    }
}

}  // namespace qm
