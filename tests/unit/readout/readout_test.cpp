/*
 * Pins the texts and bar numbers of a readout to literal values, then holds the incremental path
 * to the full one. A sample of four byte counts goes into computeReadout, which returns a new
 * Readout or fills one passed in, and expectReadout compares the result field by field.
 * updateReadout takes the sample already shown, the next one and the Readout to change, so the
 * random walk carries one Readout from step to step. The last test plants marker texts to see
 * which strings an update writes.
 */
#include "readout/readout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace qm {
namespace {

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
// All 64 bits set, 2^64 - 1. In megabytes that is 2^44 less one byte, which rounds up to the
// 17592186044416.00 of the samples.
constexpr std::uint64_t kMax = ~std::uint64_t{0};

// The tests fill this by position, and most fields share a type, so reordering them would still
// compile but compare the wrong texts.
struct Case {
    const char* what;
    MemoryStatus sample;  // total, available, page file total, page file available
    const char* used;
    const char* total;
    const char* percent;
    const char* pageFile;
    // The total with low bits dropped until it fits in 31 bits: 2^31 - 1 stays as it is, 2^31
    // becomes 2^30, and 2^64 - 1 loses 33 bits to give 2147483647. A total of 0 gives 1, so the
    // bar never has an empty range.
    int barMax;
    // The used bytes with as many low bits dropped as the total, or 0 when available exceeds
    // total. For 48 of 64 GiB both lose 6 bits: 48 * 2^30 / 64 = 805306368 of 1073741824.
    int barPosition;
};

// EXPECT rather than ASSERT, so one wrong field does not hide the others; c.what names the sample
// in the failure.
void expectReadout(const Case& c, std::string_view separator) {
    const Readout r = computeReadout(c.sample, separator);
    EXPECT_EQ(r.used, c.used) << c.what;
    EXPECT_EQ(r.total, c.total) << c.what;
    EXPECT_EQ(r.percent, c.percent) << c.what;
    EXPECT_EQ(r.pageFile, c.pageFile) << c.what;
    EXPECT_EQ(r.barMax, c.barMax) << c.what;
    EXPECT_EQ(r.barPosition, c.barPosition) << c.what;
}

// Whole samples with "." as the separator: typical shares, rounding at the second decimal
// (halves up, below a megabyte, small percentages), empty and full memory, more available than
// total, a total of 0, and counts from the bar's largest plain range up to 2^64 - 1, whose texts
// are exact as the arithmetic is exact on 64-bit counts.
TEST(Readout, Samples) {
    // Numbers below 1 have no zero before the separator. The 5242 and 5243 byte rows straddle half
    // of .01 MB, which is 5242.88 bytes. In the last row used is 1 - (2^64 - 1), so the share is
    // -1844674407370955161400 %; its text keeps 18 significant digits and fills the rest with
    // zeros.
    const Case cases[] = {
        {"odd total",
         {2147483647, 1073741824, 4294967295, 3221225472},
         "Used : 1024.00 MB",
         "Total : 2048.00 MB",
         "50.00%",
         "PF : 1024.00/4096.00 MB",
         2147483647,
         1073741823},
        {"three quarters",
         {1073741824, 268435456, 2147483648, 1610612736},
         "Used : 768.00 MB",
         "Total : 1024.00 MB",
         "75.00%",
         "PF : 512.00/2048.00 MB",
         1073741824,
         805306368},
        {"below one megabyte",
         {1048576, 524288, 2097152, 2097152},
         "Used : .50 MB",
         "Total : 1.00 MB",
         "50.00%",
         "PF : .00/2.00 MB",
         1048576,
         524288},
        {"small share",
         {268435456, 267255808, 402653184, 0},
         "Used : 1.13 MB",
         "Total : 256.00 MB",
         ".44%",
         "PF : 384.00/384.00 MB",
         268435456,
         1179648},
        {"nothing in use",
         {1073741824, 1073741824, 1000000000, 999999999},
         "Used : .00 MB",
         "Total : 1024.00 MB",
         ".00%",
         "PF : .00/953.67 MB",
         1073741824,
         0},
        {"everything in use, page file over its total",
         {1073741824, 0, 1048576, 2097152},
         "Used : 1024.00 MB",
         "Total : 1024.00 MB",
         "100.00%",
         "PF : -1.00/1.00 MB",
         1073741824,
         1073741824},
        {"half a megabyte used, page file of total 0",
         {1048576, 524288, 0, 0},
         "Used : .50 MB",
         "Total : 1.00 MB",
         "50.00%",
         "PF : .00/.00 MB",
         1048576,
         524288},
        {"5242 bytes used",
         {1048576, 1048576 - 5242, 0, 0},
         "Used : .00 MB",
         "Total : 1.00 MB",
         ".50%",
         "PF : .00/.00 MB",
         1048576,
         5242},
        {"5243 bytes used",
         {1048576, 1048576 - 5243, 0, 0},
         "Used : .01 MB",
         "Total : 1.00 MB",
         ".50%",
         "PF : .00/.00 MB",
         1048576,
         5243},
        {"1.125 MB used",
         {2097152, 2097152 - 1179648, 0, 0},
         "Used : 1.13 MB",
         "Total : 2.00 MB",
         "56.25%",
         "PF : .00/.00 MB",
         2097152,
         1179648},
        {"0.125 %",
         {800, 799, 0, 0},
         "Used : .00 MB",
         "Total : .00 MB",
         ".13%",
         "PF : .00/.00 MB",
         800,
         1},
        {"7.985 %",
         {180000, 180000 - 14373, 0, 0},
         "Used : .01 MB",
         "Total : .17 MB",
         "7.99%",
         "PF : .00/.00 MB",
         180000,
         14373},
        {"available above total: negative, empty bar",
         {1048576, 2097152, 0, 0},
         "Used : -1.00 MB",
         "Total : 1.00 MB",
         "-100.00%",
         "PF : .00/.00 MB",
         1048576,
         0},
        {"total 0",
         {0, 0, 0, 0},
         "Used : .00 MB",
         "Total : .00 MB",
         ".00%",
         "PF : .00/.00 MB",
         1,
         0},
        {"total 0, a little available",
         {0, 4096, 0, 0},
         "Used : .00 MB",
         "Total : .00 MB",
         ".00%",
         "PF : .00/.00 MB",
         1,
         0},
        {"total 0, a megabyte available",
         {0, 1048576, 0, 0},
         "Used : -1.00 MB",
         "Total : .00 MB",
         ".00%",
         "PF : .00/.00 MB",
         1,
         0},
        {"largest total the bar takes as it is",
         {2147483647, 1073741824, 0, 0},
         "Used : 1024.00 MB",
         "Total : 2048.00 MB",
         "50.00%",
         "PF : .00/.00 MB",
         2147483647,
         1073741823},
        {"2^31: the bar halves",
         {std::uint64_t{1} << 31, 0, 0, 0},
         "Used : 2048.00 MB",
         "Total : 2048.00 MB",
         "100.00%",
         "PF : .00/.00 MB",
         1073741824,
         1073741824},
        {"64 GiB",
         {64 * kGiB, 16 * kGiB, 32 * kGiB, 8 * kGiB},
         "Used : 49152.00 MB",
         "Total : 65536.00 MB",
         "75.00%",
         "PF : 24576.00/32768.00 MB",
         1073741824,
         805306368},
        {"2^63",
         {std::uint64_t{1} << 63, std::uint64_t{1} << 62, 0, 0},
         "Used : 4398046511104.00 MB",
         "Total : 8796093022208.00 MB",
         "50.00%",
         "PF : .00/.00 MB",
         1073741824,
         536870912},
        {"largest counts",
         {kMax, 0, kMax, 0},
         "Used : 17592186044416.00 MB",
         "Total : 17592186044416.00 MB",
         "100.00%",
         "PF : 17592186044416.00/17592186044416.00 MB",
         2147483647,
         2147483647},
        {"largest negative counts",
         {1, kMax, 0, kMax},
         "Used : -17592186044416.00 MB",
         "Total : .00 MB",
         "-1844674407370955160000.00%",
         "PF : -17592186044416.00/.00 MB",
         1,
         0},
    };
    for (const Case& c : cases) expectReadout(c, ".");
}

TEST(Readout, CommaSeparator) {
    // The first of the samples again: the separator replaces the decimal point and nothing else,
    // and no digit grouping appears in the thousands.
    expectReadout({"odd total",
                   {2147483647, 1073741824, 4294967295, 3221225472},
                   "Used : 1024,00 MB",
                   "Total : 2048,00 MB",
                   "50,00%",
                   "PF : 1024,00/4096,00 MB",
                   2147483647,
                   1073741823},
                  ",");
}

TEST(Readout, ReusesItsStrings) {
    Readout r;
    // The longest texts go first, so the buffers are already large enough for the second sample.
    // In the opposite order the strings might have to grow, and a moved buffer would prove
    // nothing.
    computeReadout({kMax, 0, kMax, 0}, ".", r);
    const char* used = r.used.data();
    const char* pageFile = r.pageFile.data();
    computeReadout({2147483647, 1073741824, 4294967295, 3221225472}, ".", r);
    EXPECT_EQ(r.used, "Used : 1024.00 MB");
    // An unchanged address means the shorter text was written into the existing buffer, not into a
    // newly allocated one.
    EXPECT_EQ(r.used.data(), used);
    EXPECT_EQ(r.pageFile.data(), pageFile);
}

// From any shown sample to any next one, writing only what differs leaves the readout a full
// computation gives: each of the four counts moves alone, in pairs or all together, including to
// and from the values where the texts change shape (0, more available than total, 2^64 - 1).
TEST(Readout, AnUpdateEqualsAFreshComputation) {
    // Few values, so that draws often repeat and totals often meet a smaller, equal or larger
    // available count. 3 * kGiB + 12345 is there for a count that is not a whole number of
    // megabytes.
    const std::uint64_t counts[] = {0, 1, 5242, kGiB, 3 * kGiB + 12345, kMax};
    std::mt19937_64 rng(0x7e11);
    auto count = [&] { return counts[rng() % std::size(counts)]; };
    MemoryStatus shown{2 * kGiB, kGiB, 4 * kGiB, 3 * kGiB};
    // Created once and only updated from here on, so a text wrongly left alone in one step can
    // still be caught in a later one.
    Readout r = computeReadout(shown, ",");
    for (int i = 0; i < 20'000; ++i) {
        MemoryStatus next = shown;
        // One bit per count: 5 is binary 0101 and redraws both totals, 0 redraws nothing. A
        // redrawn count may get the value it already had, which must also leave the readout right.
        const unsigned moved = static_cast<unsigned>(rng() % 16);
        if ((moved & 1) != 0) next.totalPhys = count();
        if ((moved & 2) != 0) next.availPhys = count();
        if ((moved & 4) != 0) next.totalPageFile = count();
        if ((moved & 8) != 0) next.availPageFile = count();
        updateReadout(shown, next, ",", r);
        const Readout fresh = computeReadout(next, ",");
        ASSERT_EQ(r.used, fresh.used) << i;
        ASSERT_EQ(r.total, fresh.total) << i;
        ASSERT_EQ(r.percent, fresh.percent) << i;
        ASSERT_EQ(r.pageFile, fresh.pageFile) << i;
        ASSERT_EQ(r.barMax, fresh.barMax) << i;
        ASSERT_EQ(r.barPosition, fresh.barPosition) << i;
        // The next update has to start from what r now shows. With a stale sample, a count that
        // returned to its old value would look unmoved and its text would not be rewritten.
        shown = next;
    }
}

// What stays is not written: a text left alone keeps its buffer and its bytes.
TEST(Readout, AnUpdateLeavesTheTextsOfUnmovedCountsAlone) {
    const MemoryStatus shown{2 * kGiB, kGiB, 4 * kGiB, 3 * kGiB};
    Readout r = computeReadout(shown, ".");
    // Marker texts that no computation produces: if the update rewrote either string, even with
    // the correct text, the comparison below would fail.
    r.total = "total";
    r.pageFile = "page file";
    MemoryStatus next = shown;
    // Used becomes 2048 - 512 = 1536 MB, which is 75 % of the total, so the used and percent texts
    // must change while the other two stay.
    next.availPhys = kGiB / 2;
    updateReadout(shown, next, ".", r);
    EXPECT_EQ(r.used, "Used : 1536.00 MB");
    EXPECT_EQ(r.percent, "75.00%");
    EXPECT_EQ(r.total, "total");
    EXPECT_EQ(r.pageFile, "page file");
    MemoryStatus after = next;
    after.availPageFile = 0;
    // Now the used text is the marker and only the page file moves. The update is told that next
    // is shown, so it must go by the counts and not by what the strings hold.
    r.used = "used";
    updateReadout(next, after, ".", r);
    EXPECT_EQ(r.used, "used");
    EXPECT_EQ(r.total, "total");
    EXPECT_EQ(r.pageFile, "PF : 4096.00/4096.00 MB");
}

}  // namespace
}  // namespace qm
