#include "readout/extended.h"

#include <bit>

#include "platform/port/exception.h"
#include "readout/uint128.h"

namespace qm {

namespace {

constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// |a| < |b|, both non-zero and normalised.
bool smallerMagnitude(const Extended& a, const Extended& b) {
    if (a.exponent() != b.exponent()) return a.exponent() < b.exponent();
    return a.significand() < b.significand();
}

// The value magnitude * 2^exponent rounded to 64 significant bits, ties to even. Any bits lost
// before this call must have been folded into bit 0 of magnitude.
Extended roundWide(bool negative, UInt128 magnitude, int exponent) {
    if (isZero(magnitude)) return Extended::fromSignificand(false, 0, 0);
    const int shift = countLeadingZeros(magnitude);
    magnitude = shiftLeft(magnitude, shift);
    std::uint64_t significand = magnitude.hi;
    int resultExponent = exponent - shift + 64;
    const bool roundUp = magnitude.lo > kHalf || (magnitude.lo == kHalf && (significand & 1) != 0);
    if (roundUp && ++significand == 0) {
        significand = kHalf;
        ++resultExponent;
    }
    return Extended::fromSignificand(negative, significand, resultExponent);
}

}  // namespace

Extended::Extended(std::uint64_t value) {
    if (value == 0) return;
    const int shift = std::countl_zero(value);
    significand_ = value << shift;
    exponent_ = -shift;
}

Extended::Extended(std::int64_t value)
    : Extended(value < 0 ? 0 - static_cast<std::uint64_t>(value)
                         : static_cast<std::uint64_t>(value)) {
    negative_ = value < 0;
}

Extended Extended::fromSignificand(bool negative, std::uint64_t significand, int exponent) {
    Extended v(significand);
    v.negative_ = negative;
    if (significand != 0) v.exponent_ += exponent;
    return v;
}

Extended Extended::dividedBy1024() const {
    return isZero() ? *this : Extended(negative_, significand_, exponent_ - 10);
}

Extended Extended::operator-() const {
    return Extended(!negative_, significand_, exponent_);
}

Extended abs(const Extended& v) {
    return Extended(false, v.significand_, v.exponent_);
}

Extended operator+(const Extended& a, const Extended& b) {
    if (b.isZero()) {
        if (a.isZero()) return Extended::fromSignificand(a.negative_ && b.negative_, 0, 0);
        return a;
    }
    if (a.isZero()) return b;
    const Extended& big = smallerMagnitude(a, b) ? b : a;
    const Extended& small = &big == &a ? b : a;
    // One bit of headroom above the larger operand keeps a carry inside 128 bits.
    const UInt128 x = shiftRight({big.significand_, 0}, 1);
    const UInt128 y =
        shiftRightSticky({small.significand_, 0}, 1 + big.exponent_ - small.exponent_);
    const UInt128 sum = big.negative_ == small.negative_ ? add(x, y) : subtract(x, y);
    // An exact cancellation gives +0 when rounding to nearest.
    return roundWide(big.negative_, sum, big.exponent_ - 63);
}

Extended operator-(const Extended& a, const Extended& b) {
    return a + -b;
}

Extended operator*(const Extended& a, const Extended& b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.isZero() || b.isZero()) return Extended::fromSignificand(negative, 0, 0);
    return roundWide(negative, multiplyWide(a.significand_, b.significand_),
                     a.exponent_ + b.exponent_);
}

Extended operator/(const Extended& a, const Extended& b) {
    if (b.isZero()) {
        throw Exception(a.isZero() ? "Invalid floating point operation" : "Division by zero");
    }
    const bool negative = a.negative_ != b.negative_;
    if (a.isZero()) return Extended::fromSignificand(negative, 0, 0);
    const std::uint64_t d = b.significand_;
    // Scale the dividend so that the quotient has exactly 64 bits: [2^63, 2^64).
    const int scale = a.significand_ >= d ? 63 : 64;
    const UInt128 n = shiftLeft({0, a.significand_}, scale);
    std::uint64_t rest = 0;
    const std::uint64_t quotient = divideWide(n, d, rest);
    // Encode the remainder as the rounding word: 0 exact, below, at or above one half.
    std::uint64_t below = 0;
    if (rest != 0) {
        const std::uint64_t other = d - rest;
        below = rest < other ? 1 : rest == other ? kHalf : kHalf + 1;
    }
    return roundWide(negative, {quotient, below}, a.exponent_ - b.exponent_ - scale - 64);
}

}  // namespace qm
