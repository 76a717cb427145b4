// Every text of the readout against exact integer arithmetic on the byte counts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "readout/readout.h"

#ifdef __SIZEOF_INT128__

namespace qm {
namespace {

using Wide = unsigned __int128;

constexpr std::uint64_t kMax = ~std::uint64_t{0};
constexpr Wide kBytesPerMB = Wide{1} << 20;

Wide powerOf10(int n) {
    Wide p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

int digitCount(Wide v) {
    int n = 1;
    for (Wide p = 10; p <= v && n < 39; p *= 10) ++n;
    return n;
}

// A count of hundredths as the readout writes it, appended to out.
void appendHundredths(std::string& out, bool negative, Wide hundredths) {
    if (hundredths == 0) {
        out += ".00";
        return;
    }
    char text[48];
    char* p = text + sizeof text;
    auto digit = [&] {
        *--p = static_cast<char>('0' + static_cast<int>(hundredths % 10));
        hundredths /= 10;
    };
    digit();
    digit();
    *--p = '.';
    while (hundredths != 0) digit();
    if (negative) *--p = '-';
    out.append(p, text + sizeof text);
}

// n / d rounded to hundredths, halves away from zero.
void appendExact(std::string& out, bool negative, Wide n, Wide d) {
    appendHundredths(out, negative, (200 * n + d) / (2 * d));
}

// bytes / 2^20 first rounded to 18 significant digits, ties to even, then to hundredths with
// halves up: what the number format does to a value it holds exactly.
void appendEighteenDigit(std::string& out, bool negative, std::uint64_t bytes) {
    // bytes / 2^20 = bytes * 5^20 / 10^20, exactly.
    Wide scaled = Wide{bytes} * 95367431640625u;
    const int drop = digitCount(scaled) - 18;
    if (drop > 0) {
        const Wide unit = powerOf10(drop);
        Wide q = scaled / unit;
        const Wide r = scaled % unit;
        if (2 * r > unit || (2 * r == unit && q % 2 == 1)) ++q;
        scaled = q * unit;
    }
    appendHundredths(out, negative, (scaled + powerOf10(17) * 5) / powerOf10(18));
}

// Below 10^10 MB the 18-digit step cannot move a value across a hundredths boundary: it moves
// a value by at most 5e-9, and one that is not exactly on a boundary lies at least
// 8 / (200 * 2^20) = 3.8e-8 from it. Above, a value up to 5e-5 below a boundary is carried
// onto it and then rounds up: the text then follows the number format, not the exact quotient.
void appendMegabytes(std::string& out, bool negative, std::uint64_t bytes) {
    constexpr std::uint64_t kTenBillionMB = 10'000'000'000ull << 20;
    if (bytes < kTenBillionMB) {
        appendExact(out, negative, bytes, kBytesPerMB);
    } else {
        appendEighteenDigit(out, negative, bytes);
    }
}

struct Difference {
    bool negative;
    std::uint64_t magnitude;
};

Difference difference(std::uint64_t total, std::uint64_t available) {
    if (available > total) return {true, available - total};
    return {false, total - available};
}

// The texts the sample must show, into reused strings.
void reference(const MemoryStatus& s, Readout& e) {
    const Difference used = difference(s.totalPhys, s.availPhys);
    const Difference pfUsed = difference(s.totalPageFile, s.availPageFile);
    e.used.assign("Used : ");
    appendMegabytes(e.used, used.negative, used.magnitude);
    e.used += " MB";
    e.total.assign("Total : ");
    appendMegabytes(e.total, false, s.totalPhys);
    e.total += " MB";
    e.percent.clear();
    if (s.totalPhys == 0) {
        e.percent += ".00";
    } else {
        appendExact(e.percent, used.negative, Wide{used.magnitude} * 100, s.totalPhys);
    }
    e.percent += "%";
    e.pageFile.assign("PF : ");
    appendMegabytes(e.pageFile, pfUsed.negative, pfUsed.magnitude);
    e.pageFile += "/";
    appendMegabytes(e.pageFile, false, s.totalPageFile);
    e.pageFile += " MB";
}

// Counts of every magnitude: full 64-bit, 32-bit, below a megabyte, any bit length; exact
// halves of a hundredth in megabytes and in percent.
class SampleSource {
  public:
    MemoryStatus next() {
        switch (rng_() % 8) {
            case 0:
                return percentTie();
            case 1:
                return megabyteTie();
            default:
                return general();
        }
    }

  private:
    std::uint64_t count() {
        switch (rng_() % 4) {
            case 0:
                return rng_();
            case 1:
                return rng_() >> 32;
            case 2:
                return rng_() % (1u << 20);
            default:
                return rng_() >> (rng_() % 64);
        }
    }
    std::uint64_t below(std::uint64_t total) {
        return total == kMax ? rng_() : rng_() % (total + 1);
    }
    // Page file available may exceed its total; physical available rarely does.
    MemoryStatus general() {
        const std::uint64_t total = count();
        const std::uint64_t avail = rng_() % 16 == 0 ? count() : below(total);
        const std::uint64_t pfTotal = count();
        return {total, avail, pfTotal, rng_() % 4 == 0 ? count() : below(pfTotal)};
    }
    // 100 * used / total = j + 1/200 exactly: total = 20000 m, used = (200 j + 1) m.
    MemoryStatus percentTie() {
        const std::uint64_t m = 1 + rng_() % (kMax / 20000);
        const std::uint64_t j = rng_() % 100;
        const std::uint64_t total = 20000 * m;
        return {total, total - (200 * j + 1) * m, 0, 0};
    }
    // An odd multiple of 2^17 bytes is an odd number of eighths of a megabyte.
    MemoryStatus megabyteTie() {
        const std::uint64_t tie = ((rng_() >> (17 + rng_() % 40)) | 1) << 17;
        return {tie, 0, tie, rng_() % 2 == 0 ? 0 : tie << 1};
    }

    std::mt19937_64 rng_{0x51ed2701};
};

const MemoryStatus kBoundaries[] = {
    {0, 0, 0, 0},
    {kMax, 0, kMax, 0},
    {kMax, kMax, kMax, kMax},
    {kMax, kMax - 1, kMax, kMax - 1},
    {kMax, 1, 1, kMax},
    {1, 0, 0, 1},
    {800, 799, 0, 0},
    {180000, 180000 - 14373, 0, 0},
    {std::uint64_t{1} << 63, (std::uint64_t{1} << 63) - 1, 0, 0},
    {(std::uint64_t{1} << 31) - 1, 0, std::uint64_t{1} << 32, (std::uint64_t{1} << 32) - 1},
    {5243, 1, 5242, 0},
};

TEST(ReadoutExactness, TextsEqualExactQuotientsOverAMillionSamples) {
    Readout r;
    Readout e;
    int mismatches = 0;
    auto check = [&](const MemoryStatus& s) {
        computeReadout(s, ".", r);
        reference(s, e);
        // The exact percentage is only promised when used does not go negative.
        const bool percentChecked = s.availPhys <= s.totalPhys;
        const bool same = r.used == e.used && r.total == e.total && r.pageFile == e.pageFile &&
                          (!percentChecked || r.percent == e.percent);
        if (!same && ++mismatches <= 10) {
            ADD_FAILURE() << s.totalPhys << " " << s.availPhys << " " << s.totalPageFile << " "
                          << s.availPageFile << ": " << r.used << " | " << r.total << " | "
                          << r.percent << " | " << r.pageFile << "; exact: " << e.used << " | "
                          << e.total << " | " << e.percent << " | " << e.pageFile;
        }
    };
    for (const MemoryStatus& s : kBoundaries) check(s);
    SampleSource source;
    for (int i = 0; i < 1'000'000; ++i) check(source.next());
    EXPECT_EQ(mismatches, 0);
}

TEST(ReadoutExactness, BarKeepsTheShareWithinItsRange) {
    SampleSource source;
    Readout r;
    for (int i = 0; i < 200'000; ++i) {
        const MemoryStatus s = source.next();
        computeReadout(s, ".", r);
        ASSERT_GE(r.barMax, 1);
        ASSERT_GE(r.barPosition, 0);
        ASSERT_LE(r.barPosition, r.barMax);
        if (s.totalPhys == 0 || s.availPhys > s.totalPhys) {
            ASSERT_EQ(r.barPosition, 0);
            continue;
        }
        // Dropping the same low bits of both keeps the share to within one step of the bar.
        const long double share = static_cast<long double>(s.totalPhys - s.availPhys) /
                                  static_cast<long double>(s.totalPhys);
        const long double shown = static_cast<long double>(r.barPosition) / r.barMax;
        ASSERT_LE(std::abs(shown - share), 1.0L / r.barMax) << s.totalPhys << " " << s.availPhys;
        if (s.totalPhys > 0x7FFFFFFF) {
            ASSERT_GE(r.barMax, 1 << 30);
        }
    }
}

// Where the 18-digit step departs from the exact quotient: only for counts far beyond any
// machine (about 10 PB), as a value just below a rounding half is carried onto it.
TEST(ReadoutExactness, EighteenDigitStepGovernsHugeCounts) {
    struct Case {
        MemoryStatus sample;
        const char* total;
        const char* percent;
    };
    const Case cases[] = {
        // 10^13 MB + 0.125 MB - 1 byte: exactly 10000000000000.12499904... MB.
        {{10'000'000'000'000ull * 1048576 + 131071, 0, 0, 0},
         "Total : 10000000000000.13 MB",
         "100.00%"},
        // 100 * used / total = 50.005 - 1 / (200 * total): exactly 50.00499999999999999997...
        {{20'000'000'000'010'001ull, 20'000'000'000'010'001ull - 10'001'000'000'005'001ull, 0, 0},
         "Total : 19073486328.13 MB",
         "50.01%"},
        // 100 * used / total = 50.0049999999999999508...: taking the quotient first keeps it
        // above the 18-digit half, taking the product first would round it below (50.00%).
        {{17038664495688677503ull, 17038664495688677503ull - 8520184181069123177ull, 0, 0},
         "Total : 16249336715401.34 MB",
         "50.01%"},
    };
    for (const Case& c : cases) {
        const Readout r = computeReadout(c.sample, ".");
        EXPECT_EQ(r.total, c.total);
        EXPECT_EQ(r.percent, c.percent);
    }
}

}  // namespace
}  // namespace qm

#else

namespace qm {
namespace {

// The reference needs a 128-bit integer, which this compiler lacks (MSVC): the cases show as
// skipped rather than missing.
constexpr const char* kNoReference = "no unsigned __int128 on this compiler";
TEST(ReadoutExactness, TextsEqualExactQuotientsOverAMillionSamples) {
    GTEST_SKIP() << kNoReference;
}
TEST(ReadoutExactness, BarKeepsTheShareWithinItsRange) {
    GTEST_SKIP() << kNoReference;
}
TEST(ReadoutExactness, EighteenDigitStepGovernsHugeCounts) {
    GTEST_SKIP() << kNoReference;
}

}  // namespace
}  // namespace qm

#endif
