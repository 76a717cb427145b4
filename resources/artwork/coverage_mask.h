#pragma once

#include <cstdint>
#include <vector>

#include "resources/artwork/vec2.h"

namespace qm::art {

// A supersampled coverage grid over an image: shapes are set point-sampled at kFactor x kFactor
// points per pixel, and a pixel's coverage is the share of its points that are set. Shapes are
// given in design pixels; the grid's pixels are `scale` times finer.
class CoverageMask {
  public:
    static constexpr int kFactor = 8;

    CoverageMask(int width, int height, double scale = 1.0);

    // A segment whose radius runs linearly from r0 at a to r1 at b (design coordinates).
    void fillTaperedSegment(Vec2 a, double r0, Vec2 b, double r1);
    void clearTaperedSegment(Vec2 a, double r0, Vec2 b, double r1);
    void fillDisc(Vec2 centre, double radius);

    // Keeps only the points inside the box [x0, x1) x [y0, y1) (design coordinates).
    void clip(double x0, double y0, double x1, double y1);

    double coverage(int x, int y) const;

  private:
    void setTaperedSegment(Vec2 a, double r0, Vec2 b, double r1, std::uint8_t value);

    int width_;
    int height_;
    double scale_;
    std::vector<std::uint8_t> set_;
};

}  // namespace qm::art
