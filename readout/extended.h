#pragma once

#include <cstdint>

namespace qm {

// A binary floating-point value with a 64-bit significand that rounds every result to nearest,
// ties to even: the arithmetic of the x87 80-bit format. It is done in software because not every
// compiler has such a type (MSVC's long double has 53 bits) and the figures must be the same
// everywhere. Only what the readout needs is here; the exponent is not bounded, as the readout's
// values stay within a few hundred binary orders of magnitude.
class Extended {
  public:
    // +0.
    constexpr Extended() = default;
    explicit Extended(std::uint64_t value);
    explicit Extended(std::int64_t value);

    // (-1)^negative * significand * 2^exponent, exactly.
    static Extended fromSignificand(bool negative, std::uint64_t significand, int exponent);

    bool isZero() const { return significand_ == 0; }
    // The sign bit: also set for -0.
    bool isNegative() const { return negative_; }
    // The value is significand() * 2^exponent(); the significand has its top bit set unless the
    // value is 0.
    std::uint64_t significand() const { return significand_; }
    int exponent() const { return exponent_; }

    // Exact: only the exponent changes.
    Extended dividedBy1024() const;

    Extended operator-() const;
    friend Extended abs(const Extended& v);

    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    // Raises qm::Exception when b is 0.
    friend Extended operator/(const Extended& a, const Extended& b);

  private:
    Extended(bool negative, std::uint64_t significand, int exponent)
        : negative_(negative), significand_(significand), exponent_(exponent) {}

    bool negative_ = false;
    std::uint64_t significand_ = 0;
    int exponent_ = 0;
};

}  // namespace qm
