#pragma once

#include <vector>

#include "resources/artwork/coverage_mask.h"
#include "resources/artwork/vec2.h"

namespace qm::art {

using Path = std::vector<Vec2>;

struct StrokePoint {
    Vec2 at;
    double radius = 0.0;
};
using Stroke = std::vector<StrokePoint>;

Path bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps);

// A logarithmic spiral around centre from startAngle over sweep radians (positive: clockwise on
// screen), its radius running from r0 to r1.
Path spiral(Vec2 centre, double startAngle, double sweep, double r0, double r1, int steps);

// A stem from `from`, leaving towards `control`, that runs smoothly into a spiral curl.
Path scroll(Vec2 from, Vec2 control, const Path& curl, int steps);

// Radius running from r0 to r1 along the path, swelling by `swell` in between.
Stroke taper(const Path& path, double r0, double r1, double swell);

// A pointed leaf: zero radius at both ends, `width` at its widest.
Stroke leaf(const Path& path, double width);

void paint(CoverageMask& mask, const Stroke& stroke);
void erase(CoverageMask& mask, const Stroke& stroke);

}  // namespace qm::art
