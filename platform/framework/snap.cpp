/*
 * Pulls a window's corner onto nearby work-area edges, each axis on its own.
 */
#include "platform/framework/snap.h"

#include <cstdlib>

namespace qm {
namespace {

bool within(int a, int b, int buffer) {
    // Strictly nearer: with a buffer of 10 a distance of 9 snaps and 10 does not, and a buffer of
    // 0 never snaps.
    return std::llabs(static_cast<long long>(a) - b) < buffer;
}

}  // namespace

Point snapToWorkArea(Point p, Size window, const Rect& area, int buffer) {
    if (within(p.x, area.left, buffer)) p.x = area.left;
    if (within(p.y, area.top, buffer)) p.y = area.top;
    if (within(p.x + window.width, area.right(), buffer)) p.x = area.right() - window.width;
    if (within(p.y + window.height, area.bottom(), buffer)) p.y = area.bottom() - window.height;
    return p;
}

}  // namespace qm
