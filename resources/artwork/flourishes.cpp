#include "resources/artwork/flourishes.h"

#include "resources/artwork/det_math.h"
#include "resources/artwork/skin_layout.h"
#include "resources/artwork/stroke.h"

namespace qm::art {
namespace {

constexpr int kSteps = 160;

// Degrees, since the design was laid out in them.
double deg(double d) {
    return d * kPi / 180.0;
}

Path leafPath(Vec2 base, Vec2 tip, double bend) {
    const Vec2 d = tip - base;
    const Vec2 normal = {-d.y, d.x};
    const Vec2 mid = base + d * 0.5 + normal * bend;
    return bezier(base, base + (mid - base) * 0.9, tip + (mid - tip) * 0.6, tip, kSteps / 4);
}

// A pointed leaf with a hairline vein cut along its middle.
void paintLeaf(CoverageMask& mask, Vec2 base, Vec2 tip, double bend, double width) {
    const Path path = leafPath(base, tip, bend);
    paint(mask, leaf(path, width));
    if (width >= 2.6) {
        const Path vein(path.begin() + static_cast<std::ptrdiff_t>(path.size() / 6),
                        path.begin() + static_cast<std::ptrdiff_t>(path.size() * 3 / 4));
        erase(mask, taper(vein, 0.32, 0.12, 0.0));
    }
}

// A stem from `from` (leaving towards `control`) that rolls into a spiral and ends in a bud.
struct Volute {
    Vec2 from;
    Vec2 control;
    Vec2 centre;
    double startAngle = 0.0;  // degrees
    double sweep = 0.0;       // degrees, positive clockwise
    double radius = 0.0;      // of the spiral's first turn
    double stemWidth = 0.0;   // radius at `from`
    double swell = 0.0;
    double bud = 0.0;
};

void paintVolute(CoverageMask& mask, const Volute& v) {
    const Path curl =
        spiral(v.centre, deg(v.startAngle), deg(v.sweep), v.radius, v.radius * 0.22, kSteps);
    const Path path = scroll(v.from, v.control, curl, kSteps);
    paint(mask, taper(path, v.stemWidth, 0.45, v.swell));
    mask.fillDisc(path.back(), v.bud);
}

// Both vines grow out from behind the ornament and run left, rolling into volutes in the space
// the readout texts leave free.
void vines(CoverageMask& mask) {
    const Volute volutes[] = {
        // lower vine into the large volute
        {.from = {251.0, 97.5},
         .control = {238.0, 108.5},
         .centre = {199.0, 87.0},
         .startAngle = 90.0,
         .sweep = 420.0,
         .radius = 17.0,
         .stemWidth = 0.25,
         .swell = 1.8,
         .bud = 1.9},
        // its tail along the bottom edge
        {.from = {212.0, 107.0},
         .control = {150.0, 110.5},
         .centre = {62.0, 101.5},
         .startAngle = 90.0,
         .sweep = 400.0,
         .radius = 6.5,
         .stemWidth = 1.3,
         .swell = 0.5,
         .bud = 1.3},
        // upper vine into the volute beside the readout
        {.from = {251.0, 62.0},
         .control = {246.0, 51.0},
         .centre = {173.0, 66.0},
         .startAngle = -90.0,
         .sweep = -420.0,
         .radius = 12.5,
         .stemWidth = 0.25,
         .swell = 1.5,
         .bud = 1.7},
        // a curl rising from the tail beside the large volute
        {.from = {186.0, 107.5},
         .control = {178.0, 106.0},
         .centre = {170.0, 95.0},
         .startAngle = 0.0,
         .sweep = -380.0,
         .radius = 6.0,
         .stemWidth = 0.8,
         .swell = 0.5,
         .bud = 1.1},
        // a small volute between the two, hanging from the upper vine
        {.from = {236.0, 53.0},
         .control = {231.0, 60.0},
         .centre = {240.0, 73.0},
         .startAngle = 180.0,
         .sweep = -400.0,
         .radius = 8.0,
         .stemWidth = 0.9,
         .swell = 0.6,
         .bud = 1.3},
    };
    for (const Volute& v : volutes) {
        paintVolute(mask, v);
    }
}

void leaves(CoverageMask& mask) {
    paintLeaf(mask, {221.0, 105.0}, {233.0, 89.0}, 0.3, 3.0);
    paintLeaf(mask, {150.0, 108.8}, {134.0, 100.5}, -0.3, 2.6);
    paintLeaf(mask, {112.0, 109.3}, {98.0, 102.5}, -0.3, 2.1);
    paintLeaf(mask, {206.0, 52.0}, {192.0, 63.0}, 0.3, 3.0);
}

// Pieces behind the ornament, wholly inside the About picture, so that the picture drawn a few
// pixels off its place in the skin cuts no flourish in two.
void behindOrnament(CoverageMask& mask) {
    paintLeaf(mask, {272.0, 68.0}, {259.0, 58.0}, -0.25, 2.6);
    paintLeaf(mask, {272.0, 97.0}, {259.0, 105.0}, 0.25, 2.6);
    const Volute tendril = {.from = {268.0, 86.0},
                            .control = {262.0, 87.0},
                            .centre = {261.5, 80.5},
                            .startAngle = 90.0,
                            .sweep = 380.0,
                            .radius = 4.0,
                            .stemWidth = 0.9,
                            .swell = 0.3,
                            .bud = 0.9};
    paintVolute(mask, tendril);
}

}  // namespace

CoverageMask drawFlourishes(int width, int height, double scale) {
    CoverageMask mask(width, height, scale);
    vines(mask);
    leaves(mask);
    behindOrnament(mask);
    const Box& box = layout::kFlourishes;
    mask.clip(box.left, box.top, box.right + 1.0, box.bottom + 1.0);
    return mask;
}

}  // namespace qm::art
