#include "readout/format_two_decimals.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/port/exception.h"
#include "readout/uint128.h"

namespace qm {

namespace {

constexpr int kSignificantDigits = 18;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000;
// Below this exponent a value is under 2^-10 and shows .00 whatever its digits.
constexpr int kSmallestExponent = -73;
// The integer part must fit in 128 bits.
constexpr int kLargestExponent = 64;

template <std::size_t N>
constexpr std::array<std::uint64_t, N> powersOf(std::uint64_t base) {
    std::array<std::uint64_t, N> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < N; ++i) p[i] = p[i - 1] * base;
    return p;
}
constexpr auto kPowersOf10 = powersOf<20>(10);
// Up to the scale of the smallest value that is formatted, 2^-10 = 0.000976...
constexpr auto kPowersOf5 = powersOf<22>(5);

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// |v| rounded to 18 significant digits, ties to even: digits * 10^-scale, with
// 10^17 <= digits <= 10^18 (the top after a carry out of the 18th digit).
struct Rounded {
    std::uint64_t digits = 0;
    int scale = 0;
};

// s * 2^e for a value below 10^18, so e < 0. Its 18 digits are floor(x * 10^scale) for the
// scale that puts that in [10^17, 10^18): x * 10^scale = s * 5^scale / 2^(-e - scale), exact
// in 128 bits, the bits shifted out deciding the rounding.
Rounded roundBelow10To18(std::uint64_t s, int e) {
    // x lies in [2^(e+63), 2^(e+64)): floor(log10 x) is floor((e + 63) log10 2) or one more.
    // 78913 / 2^18 stands for log10 2 exactly enough for any exponent here.
    int scale = kSignificantDigits - 1 - (((e + 63) * 78913) >> 18);
    UInt128 product = multiplyWide(s, kPowersOf5[scale]);
    int shift = -e - scale;
    std::uint64_t digits = shiftRight(product, shift).lo;
    if (digits >= kTenTo18) {
        --scale;
        product = multiplyWide(s, kPowersOf5[scale]);
        ++shift;
        digits = shiftRight(product, shift).lo;
    }
    // Below 10^18 at that scale and at least s >= 2^63, so shift >= 4.
    const bool halfBit = (shiftRight(product, shift - 1).lo & 1) != 0;
    const bool belowHalf = !isZero(lowBits(product, shift - 1));
    if (halfBit && (belowHalf || (digits & 1) != 0)) ++digits;
    return {digits, scale};
}

// s * 2^e for a value of at least 10^18: an integer part of 19 to 39 digits, and a fraction
// (when e < 0) that only tells a tie from above one.
Rounded roundFrom10To18(std::uint64_t s, int e) {
    UInt128 whole{0, s};
    bool sticky = false;
    if (e >= 0) {
        whole = shiftLeft(whole, e);
    } else {
        whole.lo = s >> -e;
        sticky = (s & ((std::uint64_t{1} << -e) - 1)) != 0;
    }
    Rounded r;
    std::uint32_t dropped = 0;
    while (whole.hi != 0 || whole.lo >= kTenTo18) {
        sticky = sticky || dropped != 0;
        dropped = divideSmall(whole, 10);
        --r.scale;
    }
    const bool odd = (whole.lo & 1) != 0;
    r.digits = whole.lo + ((dropped > 5 || (dropped == 5 && (sticky || odd))) ? 1 : 0);
    return r;
}

Rounded toEighteenDigits(std::uint64_t s, int e) {
    const bool below = e <= -64 || (e < 0 && (s >> -e) < kTenTo18);
    return below ? roundBelow10To18(s, e) : roundFrom10To18(s, e);
}

// Writes the decimal digits of n > 0 to the left of end; returns where they start.
char* writeDigits(char* end, std::uint64_t n) {
    while (n >= 100) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (n >= 10) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * n, 2);
    } else {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

void appendZero(std::string& out, std::string_view separator) {
    out += separator;
    out += "00";
}

// Room for a separator in the text built before it is appended: one character of UTF-8.
constexpr std::size_t kSeparatorRoom = 4;

// Rounds r to hundredths, a dropped digit of 5 or more rounding up, and writes it.
void appendHundredths(std::string& out, bool negative, Rounded r, std::string_view separator) {
    std::uint64_t hundredths = r.digits;
    int zeros = 0;
    if (r.scale > 2) {
        const std::uint64_t unit = kPowersOf10[r.scale - 2];
        hundredths = (r.digits + unit / 2) / unit;
    } else {
        zeros = 2 - r.scale;
    }
    if (hundredths == 0) return appendZero(out, separator);
    // A sign, 19 digits and up to 23 zeros, then the separator and the two decimals again.
    char text[48 + kSeparatorRoom + 2];
    char* const digitsEnd = text + 48;
    char* begin = digitsEnd;
    for (; zeros > 0; --zeros) *--begin = '0';
    begin = writeDigits(begin, hundredths);
    if (digitsEnd - begin < 2) *--begin = '0';
    if (negative) *--begin = '-';
    char* const point = digitsEnd - 2;
    if (separator.size() > kSeparatorRoom) {
        out.append(begin, static_cast<std::size_t>(point - begin));
        out += separator;
        out.append(point, 2);
        return;
    }
    const char decimals[2] = {point[0], point[1]};
    char* end = std::copy(separator.begin(), separator.end(), point);
    *end++ = decimals[0];
    *end++ = decimals[1];
    out.append(begin, static_cast<std::size_t>(end - begin));
}

}  // namespace

void appendTwoDecimals(std::string& out, const Extended& v, std::string_view decimalSeparator) {
    if (v.isZero() || v.exponent() < kSmallestExponent) {
        return appendZero(out, decimalSeparator);
    }
    if (v.exponent() > kLargestExponent) throw Exception("Number too large to format");
    appendHundredths(out, v.isNegative(), toEighteenDigits(v.significand(), v.exponent()),
                     decimalSeparator);
}

std::string FormatTwoDecimals(const Extended& v, std::string_view decimalSeparator) {
    std::string text;
    appendTwoDecimals(text, v, decimalSeparator);
    return text;
}

}  // namespace qm
