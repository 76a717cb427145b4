/*
 * Builds curved outlines as point lists and gives them a thickness. Path functions produce centre
 * lines; taper and leaf attach a radius to each point, and paint or erase then hands each
 * neighbouring pair to the mask as a tapered segment. Radii follow the distance travelled along
 * the path rather than the point index, so unevenly spaced points do not distort the shape.
 */
#include "resources/artwork/stroke.h"

#include "resources/artwork/det_math.h"

namespace qm::art {
namespace {

// Cumulative arc length share (0..1) at each point of the path.
std::vector<double> arcShares(const Path& path) {
    std::vector<double> shares(path.size(), 0.0);
    for (std::size_t i = 1; i < path.size(); ++i) {
        shares[i] = shares[i - 1] + length(path[i] - path[i - 1]);
    }
    const double total = shares.empty() ? 0.0 : shares.back();
    for (double& s : shares) {
        // A path whose points all coincide has no length; its shares stay 0 instead of dividing by
        // zero.
        s = total > 0.0 ? s / total : 0.0;
    }
    return shares;
}

}  // namespace

// Yields steps + 1 points including both ends; steps must be at least 1.
Path bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps) {
    Path path;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double u = 1.0 - t;
        path.push_back(p0 * (u * u * u) + p1 * (3.0 * u * u * t) + p2 * (3.0 * u * t * t) +
                       p3 * (t * t * t));
    }
    return path;
}

Path spiral(Vec2 centre, double startAngle, double sweep, double r0, double r1, int steps) {
    Path path;
    // Interpolating the logarithm makes the radius change by a constant factor per step: from 8 to
    // 2 it is 4 halfway. Both radii must be positive.
    const double growth = detLog(r1 / r0);
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double angle = startAngle + sweep * t;
        const double r = r0 * detExp(growth * t);
        path.push_back(centre + Vec2{detCos(angle), detSin(angle)} * r);
    }
    return path;
}

// The curl needs at least two points, and its first two must differ, since they give the direction
// in which the stem has to arrive.
Path scroll(Vec2 from, Vec2 control, const Path& curl, int steps) {
    const Vec2 start = curl[0];
    const Vec2 heading = curl[0] - curl[1];
    const double reach = length(start - from) / 3.0;
    // The third control point lies behind the curl's start on the line of its first segment, so
    // the stem joins without a kink. Its distance is a third of the straight span.
    Path path = bezier(from, control, start + heading * (reach / length(heading)), start, steps);
    // The stem already ends on the curl's first point, so that one is left out.
    path.insert(path.end(), curl.begin() + 1, curl.end());
    return path;
}

Stroke taper(const Path& path, double r0, double r1, double swell) {
    const std::vector<double> shares = arcShares(path);
    Stroke stroke;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const double t = shares[i];
        // The sine is zero at both ends, so swell leaves r0 and r1 untouched: 1 to 3 with swell
        // 0.5 gives 2.5 midway.
        stroke.push_back({path[i], lerp(r0, r1, t) + swell * detSin(kPi * t)});
    }
    return stroke;
}

Stroke leaf(const Path& path, double width) {
    const std::vector<double> shares = arcShares(path);
    Stroke stroke;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The cosine factor shifts the bulk towards the start: 0.88 of width at a quarter of the
        // length, 0.53 at three quarters.
        const double t = shares[i];
        // Narrow where it joins the stem, widest before the middle, pointed at the tip.
        stroke.push_back({path[i], width * detSin(kPi * t) * (1.0 + 0.35 * detCos(kPi * t))});
    }
    return stroke;
}

// Neighbouring segments share a point and radius, so the stroke is continuous; fewer than two
// points draw nothing.
void paint(CoverageMask& mask, const Stroke& stroke) {
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        mask.fillTaperedSegment(stroke[i - 1].at, stroke[i - 1].radius, stroke[i].at,
                                stroke[i].radius);
    }
}

void erase(CoverageMask& mask, const Stroke& stroke) {
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        mask.clearTaperedSegment(stroke[i - 1].at, stroke[i - 1].radius, stroke[i].at,
                                 stroke[i].radius);
    }
}

}  // namespace qm::art
