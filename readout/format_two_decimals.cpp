#include "readout/format_two_decimals.h"

#include <algorithm>
#include <cstdint>

#include "platform/port/exception.h"
#include "readout/uint128.h"

namespace qm {

namespace {

constexpr int kSignificantDigits = 18;
// Below this exponent a value is under 2^-10 and shows .00 whatever its digits.
constexpr int kSmallestExponent = -73;
// The integer part must fit in 128 bits.
constexpr int kLargestExponent = 64;
// Digits of a 128-bit integer.
constexpr int kMaxIntegerDigits = 39;

// 0.d1 d2 ... d(count) * 10^point, each digit 0..9, d1 non-zero.
struct DecimalValue {
    std::uint8_t digits[kSignificantDigits + 1] = {};
    int count = 0;
    int point = 0;
};

// The decimal digits of v, most significant first, none for 0.
int integerDigits(UInt128 v, std::uint8_t (&out)[kMaxIntegerDigits]) {
    std::uint8_t reversed[kMaxIntegerDigits];
    int n = 0;
    while (v.hi != 0) {
        std::uint32_t chunk = divideSmall(v, 1'000'000'000);
        for (int i = 0; i < 9; ++i, chunk /= 10) {
            reversed[n++] = static_cast<std::uint8_t>(chunk % 10);
        }
    }
    for (std::uint64_t rest = v.lo; rest != 0; rest /= 10) {
        reversed[n++] = static_cast<std::uint8_t>(rest % 10);
    }
    std::reverse_copy(reversed, reversed + n, out);
    return n;
}

// The digits of a binary fraction f / 2^bits, 0 < bits <= 73, one at a time.
class FractionDigits {
  public:
    FractionDigits(UInt128 fraction, int bits) : fraction_(fraction), bits_(bits) {}

    bool done() const { return isZero(fraction_); }

    // Up to 60 bits, ten times the fraction still fits in one word.
    std::uint8_t next() {
        if (bits_ <= 60) {
            const std::uint64_t tenfold = fraction_.lo * 10;
            fraction_.lo = tenfold & ((std::uint64_t{1} << bits_) - 1);
            return static_cast<std::uint8_t>(tenfold >> bits_);
        }
        fraction_ = multiplySmall(fraction_, 10);
        const auto digit = static_cast<std::uint8_t>(shiftRight(fraction_, bits_).lo);
        fraction_ = lowBits(fraction_, bits_);
        return digit;
    }

  private:
    UInt128 fraction_;
    int bits_;
};

// Rounds the digits to 18, ties to even; next is the 19th digit and sticky tells whether any
// digit after it is non-zero.
void roundToSignificantDigits(DecimalValue& d, bool sticky) {
    const std::uint8_t next = d.digits[kSignificantDigits];
    d.count = kSignificantDigits;
    const bool odd = (d.digits[kSignificantDigits - 1] & 1) != 0;
    if (next < 5 || (next == 5 && !sticky && !odd)) return;
    int i = kSignificantDigits - 1;
    while (i >= 0 && d.digits[i] == 9) d.digits[i--] = 0;
    if (i >= 0) {
        ++d.digits[i];
    } else {
        d.digits[0] = 1;
        ++d.point;
    }
}

// significand * 2^exponent (non-zero, within the limits above) to 18 significant digits.
DecimalValue toDecimal(std::uint64_t significand, int exponent) {
    const int bits = exponent >= 0 ? 0 : -exponent;
    UInt128 integer{0, significand};
    UInt128 fraction{};
    if (exponent >= 0) {
        integer = shiftLeft(integer, exponent);
    } else if (bits < 64) {
        integer = {0, significand >> bits};
        fraction = {0, significand & ((std::uint64_t{1} << bits) - 1)};
    } else {
        integer = {};
        fraction = {0, significand};
    }
    FractionDigits digits(fraction, bits);
    std::uint8_t whole[kMaxIntegerDigits];
    const int wholeCount = integerDigits(integer, whole);
    DecimalValue d;
    d.point = wholeCount;
    bool sticky = false;
    for (int i = 0; i < wholeCount; ++i) {
        if (d.count <= kSignificantDigits) {
            d.digits[d.count++] = whole[i];
        } else {
            sticky = sticky || whole[i] != 0;
        }
    }
    if (wholeCount == 0) {
        std::uint8_t first;
        while ((first = digits.next()) == 0) --d.point;
        d.digits[d.count++] = first;
    }
    while (d.count <= kSignificantDigits && !digits.done()) d.digits[d.count++] = digits.next();
    if (d.count > kSignificantDigits) roundToSignificantDigits(d, sticky || !digits.done());
    return d;
}

void appendZero(std::string& out, std::string_view separator) {
    out += separator;
    out += "00";
}

// Rounds d to hundredths, a dropped digit of 5 or more rounding up, and writes it.
void appendHundredths(std::string& out, bool negative, const DecimalValue& d,
                      std::string_view separator) {
    const int kept = d.point + 2;
    if (kept < 0) return appendZero(out, separator);
    // One spare place in front for a carry out of the top digit.
    std::uint8_t h[1 + kMaxIntegerDigits + 3];
    int begin = 1;
    const int end = 1 + kept;
    for (int j = 0; j < kept; ++j) h[1 + j] = j < d.count ? d.digits[j] : 0;
    if (kept < d.count && d.digits[kept] >= 5) {
        int j = end - 1;
        while (j >= begin && h[j] == 9) h[j--] = 0;
        if (j >= begin) {
            ++h[j];
        } else {
            h[--begin] = 1;
        }
    }
    if (begin == end) return appendZero(out, separator);
    char text[sizeof h + 2];
    int n = 0;
    if (negative) text[n++] = '-';
    for (int j = begin; j < end - 2; ++j) text[n++] = static_cast<char>('0' + h[j]);
    out.append(text, static_cast<std::size_t>(n));
    out += separator;
    const char last[] = {end - begin == 1 ? '0' : static_cast<char>('0' + h[end - 2]),
                         static_cast<char>('0' + h[end - 1])};
    out.append(last, 2);
}

}  // namespace

void appendTwoDecimals(std::string& out, const Extended& v, std::string_view decimalSeparator) {
    if (v.isZero() || v.exponent() < kSmallestExponent) {
        return appendZero(out, decimalSeparator);
    }
    if (v.exponent() > kLargestExponent) throw Exception("Number too large to format");
    appendHundredths(out, v.isNegative(), toDecimal(v.significand(), v.exponent()),
                     decimalSeparator);
}

std::string FormatTwoDecimals(const Extended& v, std::string_view decimalSeparator) {
    std::string text;
    appendTwoDecimals(text, v, decimalSeparator);
    return text;
}

}  // namespace qm
