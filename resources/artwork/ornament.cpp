#include "resources/artwork/ornament.h"

#include <algorithm>
#include <cmath>

#include "resources/artwork/det_math.h"

namespace qm::art {
namespace {

constexpr int kSamples = 8;  // per axis and pixel
constexpr Vec2 kLight = {-0.6, -0.8};

// Below this size details are drawn bolder, so that a few pixels still read as the ornament.
bool isSmall(double pixel) {
    return pixel > 2.0 / ornament::kSmallSize;
}

Rgba grey(double level) {
    return opaque(level, level, level);
}

// Steel is slightly blue.
Rgba coolTint(Rgba c) {
    return {c.r, c.g, std::min(255.0, c.b * 1.03), c.a};
}

// Signed distance to the play triangle (negative inside), corners rounded by `round`.
double triangleDistance(Vec2 p, double round) {
    const Vec2* v = ornament::kPlay;
    double outside = 1e9;
    double inside = -1e9;
    bool in = true;
    for (int i = 0; i < 3; ++i) {
        const Vec2 a = v[i];
        const Vec2 e = v[(i + 1) % 3] - a;
        const double side = cross(p - a, e) / length(e);  // positive inside
        in = in && side >= 0.0;
        inside = std::max(inside, -side);
        const double t = clamp01(dot(p - a, e) / dot(e, e));
        outside = std::min(outside, length(p - (a + e * t)));
    }
    return (in ? inside : outside) - round;
}

// The ring between the gear's face and the button, lit from below so that it reads as a recess.
Rgba bezelColour(Vec2 p, double r, double pixel) {
    const double height = (p.y + 1.0) / 2.0;
    const double facing = dot(p * (1.0 / r), kLight);
    const double t = (r - ornament::kButton) / (ornament::kFaceInner - ornament::kButton);
    Rgba c = grey(std::clamp(lerp(150.0, 200.0, height) - facing * 40.0 * (1.0 - t), 0.0, 255.0));
    if (r > ornament::kFaceInner - std::max(0.015, 0.5 * pixel)) {
        c = mix(c, grey(90.0), 0.6);
    }
    return coolTint(c);
}

// Brushed metal: a vertical light-to-dark sweep with a conic sheen, a bevel along the outline.
Rgba gearColour(Vec2 p, double r, double angle, double pixel) {
    const double edge = gearRadiusAt(angle, teethFor(pixel)) - r;
    const double height = (p.y + 1.0) / 2.0;
    double level = lerp(238.0, 128.0, height) + 22.0 * detCos(2.0 * angle + 0.6 * kPi);
    const double bevel = std::max(0.06, 2.5 * pixel);
    if (edge < bevel) {
        level += dot(p * (1.0 / r), kLight) * 45.0 * (1.0 - edge / bevel);
    }
    Rgba c = grey(std::clamp(level, 0.0, 255.0));
    if (edge < std::max(0.025, 0.7 * pixel)) {
        c = mix(c, grey(70.0), 0.75);
    }
    return coolTint(c);
}

// Green, lit from below inside like a lens, with a dark rim.
Rgba buttonBase(Vec2 p, double r, double pixel) {
    const Vec2 glowCentre = {0.0, 0.42 * ornament::kButton};
    const double t = clamp01(length(p - glowCentre) / (1.3 * ornament::kButton));
    const Rgba light = opaque(150.0, 240.0, 95.0);
    const Rgba mid = opaque(30.0, 168.0, 38.0);
    const Rgba dark = opaque(6.0, 92.0, 18.0);
    Rgba c = t < 0.55 ? mix(light, mid, t / 0.55) : mix(mid, dark, (t - 0.55) / 0.45);
    const double rr = r / ornament::kButton;
    const double rim = std::max(0.06, 0.8 * pixel) / ornament::kButton;
    if (rr > 1.0 - rim) {
        c = mix(c, opaque(0.0, 58.0, 8.0), 0.65 * smoothstep(1.0 - rim, 1.0, rr) + 0.2);
    }
    return c;
}

// The grey play triangle with its shadow; larger and flat light grey on small icons.
Rgba withPlay(Rgba c, Vec2 p, double pixel) {
    const bool small = isSmall(pixel);
    const Vec2 q = p * (1.0 / (ornament::kButton * (small ? 1.25 : 1.0)));
    const double round = 0.06;
    if (triangleDistance(q - Vec2{0.035, 0.06}, round) < 0.0) {
        c = mix(c, opaque(0.0, 45.0, 5.0), 0.45);
    }
    const double d = triangleDistance(q, round);
    if (d < 0.0) {
        c = grey(small ? 245.0 : lerp(232.0, 168.0, clamp01((q.y + 0.39) / 0.78)));
        if (d > -std::max(0.05, 0.4 * pixel / ornament::kButton)) {
            c = mix(c, grey(96.0), 0.7);
        }
    }
    return c;
}

// A crisp highlight over the upper half, fading downwards.
Rgba withGloss(Rgba c, Vec2 p, double pixel) {
    const Vec2 b = p * (1.0 / ornament::kButton);
    const Vec2 g = {(b.x - ornament::kGlossCentre.x) / ornament::kGlossRadii.x,
                    (b.y - ornament::kGlossCentre.y) / ornament::kGlossRadii.y};
    if (dot(g, g) >= 1.0) {
        return c;
    }
    const double strength = isSmall(pixel) ? 0.35 : 0.78;
    const double alpha = lerp(strength, 0.04, clamp01((g.y + 1.0) / 2.0));
    return mix(c, opaque(255.0, 255.0, 255.0), alpha);
}

}  // namespace

int teethFor(double pixel) {
    return isSmall(pixel) ? ornament::kTeethSmall : ornament::kTeeth;
}

double gearRadiusAt(double angle, int teeth) {
    using namespace ornament;
    const double period = 2.0 * kPi / teeth;
    const double phase = (angle + kPi / 2.0) / period;  // a tooth stands at the top
    const double f = phase - std::floor(phase + 0.5);
    const double d = std::fabs(f) * 2.0;  // 0 at a tooth's centre, 1 between two teeth
    if (d <= kToothTipShare) {
        return kToothTip;
    }
    if (d >= kToothRootShare) {
        return kToothRoot;
    }
    return lerp(kToothTip, kToothRoot, (d - kToothTipShare) / (kToothRootShare - kToothTipShare));
}

Rgba ornamentAt(Vec2 p, double pixel) {
    const double r = length(p);
    if (r > ornament::kToothTip) {
        return {};
    }
    const double angle = detAtan2(p.y, p.x);
    if (r > gearRadiusAt(angle, teethFor(pixel))) {
        return {};
    }
    if (r >= ornament::kFaceInner) {
        return gearColour(p, r, angle, pixel);
    }
    if (r >= ornament::kButton) {
        return bezelColour(p, r, pixel);
    }
    return withGloss(withPlay(buttonBase(p, r, pixel), p, pixel), p, pixel);
}

std::vector<Rgba> renderOrnament(int size) {
    std::vector<Rgba> out(static_cast<std::size_t>(size) * size);
    const double pixel = 2.0 / size;
    const double weight = 1.0 / (kSamples * kSamples);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Rgba sum;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Vec2 p = {(x + (sx + 0.5) / kSamples) * pixel - 1.0,
                                    (y + (sy + 0.5) / kSamples) * pixel - 1.0};
                    const Rgba c = ornamentAt(p, pixel);
                    sum = {sum.r + c.r * c.a * weight, sum.g + c.g * c.a * weight,
                           sum.b + c.b * c.a * weight, sum.a + c.a * weight};
                }
            }
            out[static_cast<std::size_t>(y) * size + x] = sum;
        }
    }
    return out;
}

}  // namespace qm::art
