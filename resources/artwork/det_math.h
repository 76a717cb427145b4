#pragma once

// Trigonometry built from +, -, *, / and sqrt only. Those are exactly rounded on every IEEE
// platform, so the artwork comes out bit for bit the same whatever C library the tool links.

namespace qm::art {

inline constexpr double kPi = 3.14159265358979323846;

double detSin(double x);
double detCos(double x);
double detAtan2(double y, double x);
double detExp(double x);
double detLog(double x);  // x > 0

inline double clamp01(double v) {
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}
inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// Hermite step from 0 at edge0 to 1 at edge1.
inline double smoothstep(double edge0, double edge1, double x) {
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace qm::art
