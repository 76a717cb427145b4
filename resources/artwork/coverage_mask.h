#pragma once

#include <cstdint>
#include <vector>

#include "resources/artwork/vec2.h"

namespace qm::art {

// A supersampled coverage grid over an image: shapes are set point-sampled at kFactor x kFactor
// points per pixel, and a pixel's coverage is the share of its points that are set.
class CoverageMask {
  public:
    static constexpr int kFactor = 8;

    CoverageMask(int width, int height);

    // A segment whose radius runs linearly from r0 at a to r1 at b (pixel coordinates).
    void fillTaperedSegment(Vec2 a, double r0, Vec2 b, double r1);
    void clearTaperedSegment(Vec2 a, double r0, Vec2 b, double r1);
    void fillDisc(Vec2 centre, double radius);

    // Keeps only the points inside the box [x0, x1) x [y0, y1).
    void clip(double x0, double y0, double x1, double y1);

    double coverage(int x, int y) const;

  private:
    void setTaperedSegment(Vec2 a, double r0, Vec2 b, double r1, std::uint8_t value);

    int width_;
    int height_;
    std::vector<std::uint8_t> set_;
};

}  // namespace qm::art
