/*
 * Rasterises tapered segments and discs into a grid of 0/1 sample points and reads back the set
 * share per pixel. Fill, clear and disc calls end in one routine that overwrites points, so the
 * order of calls matters: a later clear cuts into earlier fills, and a clip affects just what was
 * drawn before it.
 */
#include "resources/artwork/coverage_mask.h"

#include <algorithm>
#include <cmath>

#include "resources/artwork/det_math.h"

namespace qm::art {
namespace {

// Points sit at the centres of their cells: index 0 lies at 0.0625 pixels and index 7 at 0.9375,
// so no point falls on a pixel border.
double samplePos(int i) {
    return (i + 0.5) / CoverageMask::kFactor;
}

}  // namespace

CoverageMask::CoverageMask(int width, int height, double scale)
    : width_(width),
      height_(height),
      scale_(scale),
      set_(static_cast<std::size_t>(width) * kFactor * height * kFactor, 0) {}

void CoverageMask::fillTaperedSegment(Vec2 a, double r0, Vec2 b, double r1) {
    setTaperedSegment(a, r0, b, r1, 1);
}

void CoverageMask::clearTaperedSegment(Vec2 a, double r0, Vec2 b, double r1) {
    setTaperedSegment(a, r0, b, r1, 0);
}

void CoverageMask::setTaperedSegment(Vec2 designA, double designR0, Vec2 designB, double designR1,
                                     std::uint8_t value) {
    const Vec2 a = designA * scale_;
    const Vec2 b = designB * scale_;
    const double r0 = designR0 * scale_;
    const double r1 = designR1 * scale_;
    const double rMax = std::max(r0, r1);
    // The bounding box, widened by the larger radius, is clamped to the grid. A shape wholly
    // outside leaves the first index above the last, so the loops do not run.
    const int sx0 =
        std::max(0, static_cast<int>(std::floor((std::min(a.x, b.x) - rMax) * kFactor)));
    const int sy0 =
        std::max(0, static_cast<int>(std::floor((std::min(a.y, b.y) - rMax) * kFactor)));
    const int sx1 = std::min(width_ * kFactor - 1,
                             static_cast<int>(std::ceil((std::max(a.x, b.x) + rMax) * kFactor)));
    const int sy1 = std::min(height_ * kFactor - 1,
                             static_cast<int>(std::ceil((std::max(a.y, b.y) + rMax) * kFactor)));
    const Vec2 e = b - a;
    const double len2 = dot(e, e);
    for (int sy = sy0; sy <= sy1; ++sy) {
        for (int sx = sx0; sx <= sx1; ++sx) {
            const Vec2 p = {samplePos(sx), samplePos(sy)};
            // Projects the point onto the segment and clamps to its ends, which gives round caps.
            // Equal end points would divide by zero; t = 0 then yields a disc of radius r0, which
            // fillDisc relies on.
            const double t = len2 > 0.0 ? clamp01(dot(p - a, e) / len2) : 0.0;
            const Vec2 d = p - (a + e * t);
            const double r = lerp(r0, r1, t);
            if (dot(d, d) <= r * r) {
                set_[static_cast<std::size_t>(sy) * width_ * kFactor + sx] = value;
            }
        }
    }
}

void CoverageMask::fillDisc(Vec2 centre, double radius) {
    fillTaperedSegment(centre, radius, centre, radius);
}

void CoverageMask::clip(double designX0, double designY0, double designX1, double designY1) {
    const double x0 = designX0 * scale_;
    const double y0 = designY0 * scale_;
    const double x1 = designX1 * scale_;
    const double y1 = designY1 * scale_;
    for (int sy = 0; sy < height_ * kFactor; ++sy) {
        for (int sx = 0; sx < width_ * kFactor; ++sx) {
            const double x = samplePos(sx);
            const double y = samplePos(sy);
            if (x < x0 || x >= x1 || y < y0 || y >= y1) {
                set_[static_cast<std::size_t>(sy) * width_ * kFactor + sx] = 0;
            }
        }
    }
}

double CoverageMask::coverage(int x, int y) const {
    int count = 0;
    for (int sy = y * kFactor; sy < (y + 1) * kFactor; ++sy) {
        for (int sx = x * kFactor; sx < (x + 1) * kFactor; ++sx) {
            // Points hold 0 or 1, so the sum is a count: 16 set points out of 64 give 0.25.
            count += set_[static_cast<std::size_t>(sy) * width_ * kFactor + sx];
        }
    }
    return static_cast<double>(count) / (kFactor * kFactor);
}

}  // namespace qm::art
