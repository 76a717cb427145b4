/*
 * Checks the text of numbers written with two decimals, mostly at values where rounding could go
 * either way. The expected texts follow two roundings in a row: first to 18 significant digits
 * with ties to even, then to hundredths with halves away from zero. A whole part of zero is left
 * out, and a result that rounds to zero carries no sign.
 */
#include "readout/format_two_decimals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/port/exception.h"

namespace qm {
namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// Both integers convert exactly, so the division is the one step that can round; 2675 / 1000 is
// therefore the nearest Extended to 2.675, not 2.675 itself.
Extended ratio(std::int64_t n, std::int64_t d) {
    return Extended(n) / Extended(d);
}
// Gives significand * 2^exponent without rounding, which lets a case sit exactly on a tie or one
// unit beside it. The sign is fixed as positive; negative cases negate the result.
Extended dyadic(std::uint64_t significand, int exponent) {
    return Extended::fromSignificand(false, significand, exponent);
}

struct Case {
    const char* what;
    Extended value;
    const char* text;
};

TEST(FormatTwoDecimals, Boundaries) {
    // The first rounding can decide the second. 0.125 - 2^-64 becomes 0.125 at 18 digits and then
    // .13, while 0.125 - 2^-50 still shows as less than 0.125 and gives .12. For the ties,
    // 49382715604938269 / 4 is 12345678901234567.25, whose 18th digit 2 is even and stays, giving
    // .20; with ...271 the value ends in .75 and the odd 7 goes up to .80.
    const Case cases[] = {
        {"zero", Extended(), ".00"},
        {"negative zero", -Extended(), ".00"},
        {"tiny negative", -dyadic(1, -80), ".00"},
        {"negative below a thousandth", ratio(-99, 100000), ".00"},
        {"negative rounding to zero has no sign", ratio(-4999, 1000000), ".00"},
        {"negative half a hundredth", ratio(-5, 1000), "-.01"},
        {"below one", ratio(1, 2), ".50"},
        {"exact half rounds up", ratio(1, 8), ".13"},
        {"1/3", ratio(1, 3), ".33"},
        {"2/3", ratio(2, 3), ".67"},
        {"binary value below 2.675", ratio(2675, 1000), "2.68"},
        {"binary value below 1.005", ratio(1005, 1000), "1.01"},
        {"within 18 digits of a half", dyadic((std::uint64_t{1} << 61) - 1, -64), ".13"},
        {"below a half beyond 18 digits", dyadic((std::uint64_t{1} << 47) - 1, -50), ".12"},
        {"carry into a new digit", ratio(999995, 1000), "1000.00"},
        {"carry out of the 18th digit", dyadic((std::uint64_t{10} << 60) - 1, -60), "10.00"},
        {"18-digit tie to even, down", dyadic(49382715604938269, -2), "12345678901234567.20"},
        {"18-digit tie to even, up", dyadic(49382715604938271, -2), "12345678901234567.80"},
        {"just above an 18-digit tie", dyadic(1234567890123456ull * 256 + 201, -8),
         "1234567890123456.79"},
        {"integer tie to even, up", dyadic(246913578024691355, -1), "123456789012345678.00"},
        {"integer tie to even, down", dyadic(246913578024691357, -1), "123456789012345678.00"},
        {"zeros inside the integer", Extended(std::uint64_t{1000000}), "1000000.00"},
        {"one decimal", ratio(201, 2), "100.50"},
        {"negative", ratio(-3, 2), "-1.50"},
        {"largest megabyte count", dyadic(kAllOnes, -20), "17592186044416.00"},
        {"2^44", dyadic(1, 44), "17592186044416.00"},
        {"most negative percentage", -(Extended(kAllOnes) * Extended(std::uint64_t{100})),
         "-1844674407370955160000.00"},
        {"just below 2^-10", dyadic(kAllOnes, -74), ".00"},
        {"just below 2^128", dyadic(kAllOnes, 64), "340282366920938463000000000000000000000.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTwoDecimals(c.value, "."), c.text) << c.what;
    }
}

TEST(FormatTwoDecimals, WritesTheSeparatorItIsGiven) {
    EXPECT_EQ(FormatTwoDecimals(ratio(-3, 2), ","), "-1,50");
    EXPECT_EQ(FormatTwoDecimals(ratio(1, 8), "\u066B"), "\u066B13");
    EXPECT_EQ(FormatTwoDecimals(Extended(), ","), ",00");
    EXPECT_EQ(FormatTwoDecimals(ratio(-31, 4), " dec. "), "-7 dec. 75");
    EXPECT_EQ(FormatTwoDecimals(ratio(1, 20), ""), "05");
}

TEST(FormatTwoDecimals, AppendsToWhatIsThere) {
    std::string text = "PF : ";
    appendTwoDecimals(text, ratio(3, 2), ".");
    EXPECT_EQ(text, "PF : 1.50");
}

TEST(FormatTwoDecimals, RefusesValuesBeyond128Bits) {
    // 2^128 is the first power of two refused; the table above still formats the largest value
    // below it.
    EXPECT_THROW(FormatTwoDecimals(dyadic(1, 128), "."), Exception);
}

}  // namespace
}  // namespace qm
