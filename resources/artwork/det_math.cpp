/*
 * Computes elementary functions by reducing the argument to a small range, summing a fixed number
 * of series terms and undoing the reduction. Term counts and the order of the operations are part
 * of the result: changing either can alter the last bits and so the generated artwork.
 */
#include "resources/artwork/det_math.h"

#include <cmath>

namespace qm::art {
namespace {

// Taylor series on [-pi/4, pi/4]; the terms left out are below 1e-17.
double sinKernel(double x) {
    const double x2 = x * x;
    double sum = 0.0;
    double term = x;
    for (int n = 1; n <= 21; n += 2) {
        sum += term;
        // Derives the next term from the current one, so no factorial or power is computed
        // separately: x, then -x^3/6, then x^5/120.
        term *= -x2 / static_cast<double>((n + 1) * (n + 2));
    }
    return sum;
}

double cosKernel(double x) {
    const double x2 = x * x;
    double sum = 0.0;
    double term = 1.0;
    for (int n = 0; n <= 20; n += 2) {
        sum += term;
        term *= -x2 / static_cast<double>((n + 1) * (n + 2));
    }
    return sum;
}

// Reduces x to r in [-pi/4, pi/4] with x = r + quadrant * pi/2.
int reduce(double x, double& r) {
    const double halfPi = kPi / 2.0;
    // Rounds to the nearest multiple of pi/2. For x = 3, q is 2 and r about -0.1416, so detSin
    // returns -sinKernel(r), about 0.1411.
    const double q = std::floor(x / halfPi + 0.5);
    r = x - q * halfPi;
    const long long quadrant = static_cast<long long>(q) % 4;
    // The remainder takes the sign of q, so q = -1 gives -1 and is moved to quadrant 3.
    return static_cast<int>(quadrant < 0 ? quadrant + 4 : quadrant);
}

// Series for |x| <= 0.2 after two argument halvings.
double atanSmall(double x) {
    const double x2 = x * x;
    double sum = 0.0;
    double power = x;
    for (int n = 1; n <= 31; n += 2) {
        const double term = power / static_cast<double>(n);
        sum += (n / 2) % 2 == 0 ? term : -term;
        power *= x2;
    }
    return sum;
}

double atanUnit(double x) {
    // atan(x) = 2 atan(x / (1 + sqrt(1 + x^2))), applied twice.
    const double h1 = x / (1.0 + std::sqrt(1.0 + x * x));
    // For the largest input, 1, h1 is about 0.4142 and h2 about 0.1989, just inside the range
    // atanSmall expects.
    const double h2 = h1 / (1.0 + std::sqrt(1.0 + h1 * h1));
    return 4.0 * atanSmall(h2);
}

constexpr double kLn2 = 0.69314718055994530942;

}  // namespace

double detExp(double x) {
    // exp(x) = 2^k exp(r) with |r| <= ln2 / 2.
    const double k = std::floor(x / kLn2 + 0.5);
    const double r = x - k * kLn2;
    double sum = 0.0;
    double term = 1.0;
    for (int n = 1; n <= 20; ++n) {
        sum += term;
        term *= r / n;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double detLog(double x) {
    // x = m 2^e with m in [0.5, 1); log(m) = 2 atanh((m - 1) / (m + 1)).
    int e = 0;
    const double m = std::frexp(x, &e);
    const double z = (m - 1.0) / (m + 1.0);
    const double z2 = z * z;
    double sum = 0.0;
    double power = z;
    for (int n = 1; n <= 41; n += 2) {
        sum += power / n;
        power *= z2;
    }
    // For x = 8, frexp gives m = 0.5 and e = 4; the series part is -ln 2, leaving 3 ln 2.
    return 2.0 * sum + e * kLn2;
}

double detSin(double x) {
    double r = 0.0;
    switch (reduce(x, r)) {
        case 0:
            return sinKernel(r);
        case 1:
            return cosKernel(r);
        case 2:
            return -sinKernel(r);
        default:
            return -cosKernel(r);
    }
}

double detCos(double x) {
    double r = 0.0;
    switch (reduce(x, r)) {
        case 0:
            return cosKernel(r);
        case 1:
            return -sinKernel(r);
        case 2:
            return -cosKernel(r);
        default:
            return sinKernel(r);
    }
}

double detAtan2(double y, double x) {
    // Without this case the division below would be 0 / 0.
    if (x == 0.0 && y == 0.0) {
        return 0.0;
    }
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    // Dividing the smaller magnitude by the larger keeps the argument in [0, 1]; the steep case
    // uses atan(t) = pi/2 - atan(1/t). The signs of x and y then pick the quadrant.
    double angle = ay <= ax ? atanUnit(ay / ax) : kPi / 2.0 - atanUnit(ax / ay);
    if (x < 0.0) {
        angle = kPi - angle;
    }
    return y < 0.0 ? -angle : angle;
}

}  // namespace qm::art
