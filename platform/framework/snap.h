#pragma once

#include "platform/port/geometry.h"

namespace qm {

// Moves a proposed top-left corner onto the work area's edges that lie nearer than `buffer`
// pixels: left, top, right, bottom in that order, each on the result of the ones before. Never
// clamps.
Point snapToWorkArea(Point proposed, Size window, const Rect& workArea, int buffer);

}  // namespace qm
