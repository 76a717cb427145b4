#include "readout/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "platform/port/exception.h"

namespace qm {
namespace {

TEST(Extended, HoldsEvery64BitIntegerExactly) {
    const Extended max(std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(max.significand(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(max.exponent(), 0);
    EXPECT_FALSE(max.isNegative());

    const Extended min(std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(min.isNegative());
    EXPECT_EQ(min.significand(), std::uint64_t{1} << 63);
    EXPECT_EQ(min.exponent(), 0);

    const Extended three(std::int64_t{-3});
    EXPECT_TRUE(three.isNegative());
    EXPECT_EQ(three.significand(), std::uint64_t{3} << 62);
    EXPECT_EQ(three.exponent(), -62);

    EXPECT_TRUE(Extended(std::uint64_t{0}).isZero());
    EXPECT_FALSE(Extended(std::int64_t{0}).isNegative());
}

TEST(Extended, DividingBy1024KeepsTheSignificand) {
    const Extended v = Extended(std::uint64_t{0xFFFFFFFFFFFFFFFF}).dividedBy1024().dividedBy1024();
    EXPECT_EQ(v.significand(), std::uint64_t{0xFFFFFFFFFFFFFFFF});
    EXPECT_EQ(v.exponent(), -20);
}

std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(Extended, DivisionByZeroRaises) {
    const Extended zero;
    const Extended five(std::uint64_t{5});
    EXPECT_EQ(errorOf([&] { (void)(five / zero); }), "Division by zero");
    EXPECT_EQ(errorOf([&] { (void)(-five / zero); }), "Division by zero");
    EXPECT_EQ(errorOf([&] { (void)(zero / zero); }), "Invalid floating point operation");
}

TEST(Extended, ExactCancellationGivesPositiveZero) {
    const Extended x = Extended(std::uint64_t{7}) / Extended(std::uint64_t{3});
    const Extended d = x - x;
    EXPECT_TRUE(d.isZero());
    EXPECT_FALSE(d.isNegative());
    EXPECT_TRUE((-Extended() - Extended()).isNegative());
    EXPECT_FALSE(abs(-x).isNegative());
}

#if LDBL_MANT_DIG == 64

// Here long double is the x87 80-bit format, so it is the reference for every operation.
long double toLongDouble(const Extended& v) {
    const long double magnitude =
        std::ldexp(static_cast<long double>(v.significand()), v.exponent());
    return v.isNegative() ? -magnitude : magnitude;
}

// The 80 bits of the value: sign, exponent and significand, so -0 differs from +0.
bool sameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// Significands of every shape: random, sparse, all ones, a single bit; exponents close together
// so that subtractions cancel, and far apart so that bits fall off the end.
class OperandSource {
  public:
    Extended next() {
        const std::uint64_t top = std::uint64_t{1} << 63;
        std::uint64_t significand;
        switch (rng_() % 5) {
            case 0:
                significand = top;
                break;
            case 1:
                significand = ~std::uint64_t{0} << (rng_() % 64);
                break;
            case 2:
                significand = top | (rng_() & rng_() & rng_());
                break;
            default:
                significand = top | rng_();
                break;
        }
        const int exponent = static_cast<int>(rng_() % 2 == 0 ? rng_() % 8 : rng_() % 300) - 150;
        return Extended::fromSignificand(rng_() % 2 == 0, significand, exponent);
    }
    // Often an operand near the first, so that results cancel or tie, or one just past the
    // 128 bits the sum is formed in, where only the sticky bit tells "at half" from "below".
    Extended near(const Extended& a) {
        switch (rng_() % 6) {
            case 0:
                return a;
            case 1:
                return Extended::fromSignificand(rng_() % 2 == 0, a.significand() + rng_() % 4 - 2,
                                                 a.exponent() + static_cast<int>(rng_() % 3) - 1);
            case 2:
                return farBelow(a);
            default:
                return next();
        }
    }
    // Now and then a zero of either sign.
    Extended first() {
        return rng_() % 64 == 0 ? Extended::fromSignificand(rng_() % 2 == 0, 0, 0) : next();
    }

  private:
    Extended farBelow(const Extended& a) {
        const int gap = static_cast<int>(rng_() % 2 == 0 ? 62 + rng_() % 6 : 125 + rng_() % 6);
        const std::uint64_t low = rng_() % 2 == 0 ? rng_() % 4 : ~std::uint64_t{0} >> 1;
        return Extended::fromSignificand(rng_() % 2 == 0, (std::uint64_t{1} << 63) | low,
                                         a.exponent() - gap);
    }

    std::mt19937_64 rng_{20240611};
};

struct Operation {
    const char* name;
    std::function<Extended(const Extended&, const Extended&)> extended;
    std::function<long double(long double, long double)> reference;
    bool divides = false;
};

TEST(Extended, MatchesX87ArithmeticBitForBit) {
    const Operation operations[] = {
        {"+", std::plus<Extended>(), std::plus<long double>()},
        {"-", std::minus<Extended>(), std::minus<long double>()},
        {"*", std::multiplies<Extended>(), std::multiplies<long double>()},
        {"/", std::divides<Extended>(), std::divides<long double>(), true},
    };
    OperandSource source;
    for (const Operation& op : operations) {
        int mismatches = 0;
        for (int i = 0; i < 300000; ++i) {
            const Extended a = source.first();
            const Extended b = source.near(a);
            if (op.divides && b.isZero()) continue;
            const long double expected = op.reference(toLongDouble(a), toLongDouble(b));
            const long double actual = toLongDouble(op.extended(a, b));
            if (!sameBits(actual, expected) && ++mismatches <= 5) {
                ADD_FAILURE() << std::hexfloat << toLongDouble(a) << " " << op.name << " "
                              << toLongDouble(b) << ": " << actual << ", x87 gives " << expected;
            }
        }
        EXPECT_EQ(mismatches, 0) << op.name;
    }
}

#else

// The reference is the x87 80-bit long double, which this compiler lacks (MSVC's has 53 bits):
// the case shows as skipped rather than missing.
TEST(Extended, MatchesX87ArithmeticBitForBit) {
    GTEST_SKIP() << "long double is not the x87 80-bit format here";
}

#endif

}  // namespace
}  // namespace qm
