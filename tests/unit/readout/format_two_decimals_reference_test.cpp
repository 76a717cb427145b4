// The number format against a reference that writes out the exact decimal expansion of each
// value and rounds it digit by digit, as one would on paper.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/port/exception.h"
#include "readout/format_two_decimals.h"

namespace qm {
namespace {

// A non-negative integer in base 10^9, least significant limb first.
class BigDecimal {
  public:
    explicit BigDecimal(std::uint64_t v) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(v % kBase));
            v /= kBase;
        } while (v != 0);
    }

    // Times m^count, for m no larger than 5^13.
    void multiplyBy(std::uint32_t m, int count) {
        for (int i = 0; i < count; ++i) {
            std::uint64_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint64_t product = std::uint64_t{limb} * m + carry;
                limb = static_cast<std::uint32_t>(product % kBase);
                carry = product / kBase;
            }
            if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    std::string digits() const {
        std::string text = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            const std::string limb = std::to_string(*it);
            text += std::string(9 - limb.size(), '0') + limb;
        }
        return text;
    }

  private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

// A decimal number written out: the value is digits / 10^fraction, at least one digit before
// the point.
struct Written {
    std::string digits;
    int fraction = 0;
};

// significand * 2^exponent exactly: 2^-n is 5^n / 10^n.
Written expand(std::uint64_t significand, int exponent) {
    BigDecimal n(significand);
    Written w;
    if (exponent >= 0) {
        for (int left = exponent; left > 0; left -= 16) n.multiplyBy(1u << std::min(left, 16), 1);
    } else {
        n.multiplyBy(5, -exponent);
        w.fraction = -exponent;
    }
    w.digits = n.digits();
    if (static_cast<int>(w.digits.size()) <= w.fraction)
        w.digits.insert(0, w.fraction + 1 - w.digits.size(), '0');
    return w;
}

// Adds one to the number made of the first `count` digits.
void incrementPrefix(std::string& digits, std::size_t count) {
    std::size_t i = count;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
        digits.insert(digits.begin(), '1');
    } else {
        ++digits[i - 1];
    }
}

// Keeps 18 significant digits, zeroing the rest; a dropped part of exactly one half goes to the
// even neighbour.
void roundToEighteenDigits(std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    const std::size_t cut = first + 18;
    if (first == std::string::npos || cut >= digits.size()) return;
    const bool aboveHalf = digits.find_first_not_of('0', cut + 1) != std::string::npos;
    const bool odd = (digits[cut - 1] - '0') % 2 == 1;
    const bool up = digits[cut] > '5' || (digits[cut] == '5' && (aboveHalf || odd));
    for (std::size_t i = cut; i < digits.size(); ++i) digits[i] = '0';
    if (up) incrementPrefix(digits, cut);
}

// Keeps two decimals; a first dropped digit of 5 or more rounds up.
void roundToHundredths(Written& w) {
    if (w.fraction < 2) {
        w.digits.append(2 - w.fraction, '0');
        w.fraction = 2;
    }
    const std::size_t cut = w.digits.size() - (w.fraction - 2);
    const bool up = cut < w.digits.size() && w.digits[cut] >= '5';
    w.digits.resize(cut);
    w.fraction = 2;
    if (up) incrementPrefix(w.digits, cut);
}

// The text the format must give, or "throws".
std::string reference(const Extended& v, const std::string& separator) {
    if (v.isZero()) return separator + "00";
    if (v.exponent() > 64) return "throws";
    Written w = expand(v.significand(), v.exponent());
    roundToEighteenDigits(w.digits);
    roundToHundredths(w);
    const std::size_t first = w.digits.find_first_not_of('0');
    if (first == std::string::npos) return separator + "00";
    const std::size_t point = w.digits.size() - 2;
    const std::string whole = first < point ? w.digits.substr(first, point - first) : "";
    return (v.isNegative() ? "-" : "") + whole + separator + w.digits.substr(point);
}

std::string formatted(const Extended& v, const std::string& separator) {
    try {
        return FormatTwoDecimals(v, separator);
    } catch (const Exception&) {
        return "throws";
    }
}

Extended dyadic(bool negative, std::uint64_t significand, int exponent) {
    return Extended::fromSignificand(negative, significand, exponent);
}

Extended megabytes(std::uint64_t bytes) {
    return Extended(bytes).dividedBy1024().dividedBy1024();
}

constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000;

std::uint64_t powerOf(std::uint64_t base, int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= base;
    return p;
}

// Values just around each power of ten the format can meet, around halves of a hundredth, and
// at its limits: each with its neighbours a few units in the last place apart.
std::vector<Extended> edgeCases() {
    std::vector<Extended> centres;
    for (int p = 0; p <= 19; ++p) centres.push_back(Extended(powerOf(10, p)));
    for (int p = 1; p <= 19; ++p) {
        centres.push_back(Extended(powerOf(10, 19)) * Extended(powerOf(10, p)));
        centres.push_back(Extended(std::uint64_t{1}) / Extended(powerOf(10, p)));
    }
    const std::int64_t halves[][2] = {{5, 1000},
                                      {15, 1000},
                                      {995, 1000},
                                      {1005, 1000},
                                      {2675, 1000},
                                      {99995, 10000},
                                      {125, 1000},
                                      {-5, 1000},
                                      {-995, 1000},
                                      {1, 3},
                                      {2, 3},
                                      {-1, 7},
                                      {123456789012345675, 1000}};
    for (const auto& h : halves) centres.push_back(Extended(h[0]) / Extended(h[1]));
    centres.push_back(dyadic(false, ~std::uint64_t{0}, 64));
    centres.push_back(dyadic(false, std::uint64_t{1} << 63, -73));
    centres.push_back(dyadic(false, std::uint64_t{1} << 63, -74));
    centres.push_back(dyadic(true, std::uint64_t{1} << 63, 65));
    centres.push_back(Extended(~std::uint64_t{0}) * Extended(std::uint64_t{100}));
    std::vector<Extended> cases;
    for (const Extended& c : centres) {
        for (int d = -3; d <= 3; ++d) {
            const std::uint64_t s = c.significand() + static_cast<std::uint64_t>(d);
            if (s < c.significand() && d > 0) continue;  // past the largest significand
            cases.push_back(dyadic(c.isNegative(), s, c.exponent()));
            cases.push_back(dyadic(!c.isNegative(), s, c.exponent()));
        }
    }
    return cases;
}

// The values a readout formats and the ones where rounding is hardest, drawn alike every run.
class ValueSource {
  public:
    Extended next() {
        switch (rng_() % 8) {
            case 0:
                return megabytes(rng_() >> (14 + rng_() % 50));
            case 1:
                return percent();
            case 2:
                return megabytes(rng_() >> (14 + rng_() % 50)) -
                       megabytes(rng_() >> (14 + rng_() % 50));
            case 3:
                return eighteenDigitTie();
            case 4:
                return hundredthsTie();
            default:
                return dyadic(rng_() % 2 == 0, rng_() | (std::uint64_t{1} << 63),
                              static_cast<int>(rng_() % 170) - 100);
        }
    }

  private:
    Extended percent() {
        const std::uint64_t total = (rng_() >> (rng_() % 60)) | 1;
        const std::uint64_t used = rng_() % (total + 1);
        return Extended(used) / Extended(total) * Extended(std::uint64_t{100});
    }
    // n / 2^b is n * 5^b / 10^b: with 19 digits in n * 5^b, the last of them a 5 (n odd), the
    // value lies halfway between two 18-digit numbers. So does 10 t for t of 19 digits ending
    // in 5, which is 5t * 2.
    Extended eighteenDigitTie() {
        const bool negative = rng_() % 2 == 0;
        if (rng_() % 4 == 0) {
            const std::uint64_t t = kTenTo18 + rng_() % (26 * kTenTo18 / 10);
            return dyadic(negative, 5 * (t - t % 10 + 5), 1);
        }
        const int b = 1 + static_cast<int>(rng_() % 27);
        const std::uint64_t five = powerOf(5, b);
        const std::uint64_t lo = (kTenTo18 + five - 1) / five;
        const std::uint64_t hi = (10 * kTenTo18 - 1) / five;
        std::uint64_t n = (lo + rng_() % (hi - lo + 1)) | 1;
        if (n > hi) n -= 2;
        return dyadic(negative, n, -b);
    }
    // An odd number of eighths ends in .125, .375, .625 or .875.
    Extended hundredthsTie() { return dyadic(rng_() % 2 == 0, (rng_() >> (rng_() % 62)) | 1, -3); }

    std::mt19937_64 rng_{0x2decade5};
};

TEST(FormatTwoDecimalsReference, AgreesWithTheWrittenOutExpansion) {
    int mismatches = 0;
    auto check = [&](const Extended& v, const std::string& separator) {
        const std::string expected = reference(v, separator);
        const std::string actual = formatted(v, separator);
        if (actual != expected && ++mismatches <= 10) {
            ADD_FAILURE() << (v.isNegative() ? "-" : "") << v.significand() << " * 2^"
                          << v.exponent() << ": " << actual << ", exactly " << expected;
        }
    };
    for (const Extended& v : edgeCases()) {
        check(v, ".");
        check(v, "\u066B");
    }
    ValueSource source;
    // Separators of one byte, of two (U+066B) and longer than any locale's.
    const std::string separators[] = {".", ",", "\u066B", "<dec>"};
    for (int i = 0; i < 400'000; ++i) check(source.next(), separators[i % 16 < 13 ? 0 : i % 4]);
    EXPECT_EQ(mismatches, 0);
}

// The reference itself, on values whose texts are known.
TEST(FormatTwoDecimalsReference, ReferenceWritesKnownTexts) {
    EXPECT_EQ(reference(Extended(std::int64_t{-3}) / Extended(std::int64_t{2}), "."), "-1.50");
    EXPECT_EQ(reference(Extended(std::uint64_t{1}) / Extended(std::uint64_t{8}), "."), ".13");
    EXPECT_EQ(reference(dyadic(false, 49382715604938269, -2), "."), "12345678901234567.20");
    EXPECT_EQ(reference(dyadic(false, 49382715604938271, -2), "."), "12345678901234567.80");
    EXPECT_EQ(reference(dyadic(false, ~std::uint64_t{0}, 64), "."),
              "340282366920938463000000000000000000000.00");
    EXPECT_EQ(reference(dyadic(true, 1, -80), "."), ".00");
    EXPECT_EQ(reference(dyadic(false, 1, 128), "."), "throws");
}

}  // namespace
}  // namespace qm
