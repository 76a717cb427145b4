#pragma once

#include <cstdint>

#include "resources/artwork/det_math.h"

namespace qm::art {

// Channels 0..255 as real numbers; alpha 0..1. Premultiplied where a function says so.
struct Rgba {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 0.0;
};

inline Rgba opaque(double r, double g, double b) {
    return {r, g, b, 1.0};
}

inline Rgba mix(Rgba p, Rgba q, double t) {
    return {lerp(p.r, q.r, t), lerp(p.g, q.g, t), lerp(p.b, q.b, t), lerp(p.a, q.a, t)};
}

// Straight-alpha top over premultiplied bottom; the result is premultiplied.
inline Rgba over(Rgba bottom, Rgba top) {
    const double k = 1.0 - top.a;
    return {top.r * top.a + bottom.r * k, top.g * top.a + bottom.g * k,
            top.b * top.a + bottom.b * k, top.a + bottom.a * k};
}

inline std::uint8_t toByte(double v) {
    const double c = v < 0.0 ? 0.0 : (v > 255.0 ? 255.0 : v);
    return static_cast<std::uint8_t>(c + 0.5);
}

}  // namespace qm::art
