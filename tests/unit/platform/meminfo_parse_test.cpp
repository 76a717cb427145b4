/*
 * Checks the reading of /proc/meminfo on whole sample texts and on short ones made for a single
 * rule. parseMeminfo gives the status in bytes or raises an Exception; scanMeminfo also tells how
 * many leading bytes decided it, so that a caller can compare just those on its next read. The
 * samples are a newer kernel's text, which has MemAvailable, and an older one's, where it is
 * replaced by a sum. The error cases compare the whole message, which also fixes which of several
 * faults is reported.
 */
#include "platform/port/meminfo_parse.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/port/exception.h"

namespace qm {
namespace {

// A current kernel's file; look-alike names (SwapCached, CmaTotal, Active(file)) carry values of
// their own, so that a prefix match would show.
constexpr const char* kModern =
    "MemTotal:       24683500 kB\n"
    "MemFree:        23689224 kB\n"
    "MemAvailable:   23977508 kB\n"
    "Buffers:            8200 kB\n"
    "Cached:           441188 kB\n"
    "SwapCached:         1111 kB\n"
    "Active:           160532 kB\n"
    "Inactive:         426532 kB\n"
    "Active(file):     160444 kB\n"
    "Unevictable:       18368 kB\n"
    "SwapTotal:       2097148 kB\n"
    "SwapFree:        2000000 kB\n"
    "Zswap:                 0 kB\n"
    "Dirty:              3612 kB\n"
    "CommitLimit:    12341748 kB\n"
    "Committed_AS:     238212 kB\n"
    "VmallocTotal:   34359738367 kB\n"
    "CmaTotal:          65536 kB\n"
    "HugePages_Total:       0\n"
    "Hugepagesize:       2048 kB\n"
    "DirectMap2M:    25139200 kB\n";

// A kernel before 3.14 has no MemAvailable.
constexpr const char* kOldKernel =
    "MemTotal:        2052380 kB\n"
    "MemFree:          150112 kB\n"
    "Buffers:           82104 kB\n"
    "Cached:           914240 kB\n"
    "SwapCached:         3360 kB\n"
    "Active:          1012560 kB\n"
    "SwapTotal:       4194300 kB\n"
    "SwapFree:        4100000 kB\n"
    "Dirty:                92 kB";

// The file counts in kB of 1024 bytes. MemAvailable is taken as it stands here, although MemFree,
// Buffers and Cached are there too and would add up to another number.
TEST(MeminfoParse, ReadsTheFourCountsInBytes) {
    const MemoryStatus s = parseMeminfo(kModern);
    EXPECT_EQ(s.totalPhys, 24683500ull * 1024);
    EXPECT_EQ(s.availPhys, 23977508ull * 1024);
    EXPECT_EQ(s.totalPageFile, 2097148ull * 1024);
    EXPECT_EQ(s.availPageFile, 2000000ull * 1024);
}

TEST(MeminfoParse, EstimatesAvailableOnOldKernels) {
    const MemoryStatus s = parseMeminfo(kOldKernel);
    EXPECT_EQ(s.totalPhys, 2052380ull * 1024);
    // MemFree, Buffers and Cached make 1146456 kB. SwapCached is left out, though its name ends in
    // one of theirs.
    EXPECT_EQ(s.availPhys, (150112ull + 82104 + 914240) * 1024);
    EXPECT_EQ(s.totalPageFile, 4194300ull * 1024);
    EXPECT_EQ(s.availPageFile, 4100000ull * 1024);
}

// 18014398509481983 kB is 2^64 - 1024 bytes, the largest multiple of 1024 in 64 bits, which is
// what ~0 - 1023 gives. The zero for MemAvailable is a count like others, not a missing field.
TEST(MeminfoParse, TakesCountsUpToTheLargestByteCount) {
    const MemoryStatus s = parseMeminfo(
        "MemTotal: 18014398509481983 kB\nMemAvailable: 0 kB\n"
        "SwapTotal: 18014398509481983 kB\nSwapFree: 18014398509481983 kB\n");
    EXPECT_EQ(s.totalPhys, ~std::uint64_t{0} - 1023);
    EXPECT_EQ(s.totalPageFile, ~std::uint64_t{0} - 1023);
}

std::string errorOf(const char* text) {
    try {
        parseMeminfo(text);
    } catch (const Exception& e) {
        return e.what();
    }
    // Returned when the text parses, so that a case expecting an error fails on the comparison
    // instead of passing unnoticed.
    return "no error";
}

// The scan stops after its last field's line: only those bytes need comparing on the next read.
TEST(MeminfoParse, SaysHowManyBytesDecidedTheStatus) {
    const std::string modern = kModern;
    const std::string old = kOldKernel;
    const std::string cut = "MemTotal: 8 kB\nMemAvailable: 1 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB";
    // SwapFree is the last field needed and Zswap starts the next line, so its offset is the
    // number of bytes up to and including SwapFree's newline.
    EXPECT_EQ(scanMeminfo(modern).decidedBy, modern.find("Zswap:"));
    // This sample ends without a newline, but in the Dirty line, which the scan does not reach, so
    // the count is not 0.
    EXPECT_EQ(scanMeminfo(old).decidedBy, old.find("Dirty:"));
    // "SwapFree: 0 kB" could still become "SwapFree: 0 kBx", malformed, or "0 kB" of a longer
    // number once more bytes come.
    EXPECT_EQ(scanMeminfo(cut).decidedBy, 0u);
    // With the newline the last line is settled, and the newline itself is among the bytes that
    // decided.
    EXPECT_EQ(scanMeminfo(cut + "\n").decidedBy, cut.size() + 1);
}

TEST(MeminfoParse, RaisesOnMissingOrMalformedFields) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Several texts have more than one fault. "MemTotal: abc kB" alone also lacks the other
    // fields, yet the malformed value is named. The two "too large" texts differ in kind:
    // 18014398509481984 fits in 64 bits until it is multiplied by 1024, while the other number
    // does not fit at all. In the sum's case MemFree and Buffers each fit in bytes and only their
    // addition overflows.
    const Case cases[] = {
        {"", "Cannot read /proc/meminfo: no MemTotal"},
        {"MemFree: 1 kB\nMemAvailable: 1 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n",
         "Cannot read /proc/meminfo: no MemTotal"},
        {"MemTotal: 8 kB\nMemAvailable: 1 kB\nSwapTotal: 0 kB\n",
         "Cannot read /proc/meminfo: no SwapFree"},
        {"MemTotal: 8 kB\nMemFree: 1 kB\nCached: 1 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n",
         "Cannot read /proc/meminfo: no MemAvailable and no Buffers"},
        {"MemTotal:       abc kB\n", "Cannot read /proc/meminfo: malformed MemTotal"},
        {"MemTotal:\n", "Cannot read /proc/meminfo: malformed MemTotal"},
        {"MemTotal:  -5 kB\n", "Cannot read /proc/meminfo: malformed MemTotal"},
        {"MemTotal:  12x kB\n", "Cannot read /proc/meminfo: malformed MemTotal"},
        {"MemTotal:  12 MB\n", "Cannot read /proc/meminfo: malformed MemTotal"},
        {"MemTotal:  12\n", "Cannot read /proc/meminfo: malformed MemTotal"},
        {"MemTotal: 8 kB\nMemAvailable: 1 kB\nSwapTotal: 0 kB\nSwapFree: kB\n",
         "Cannot read /proc/meminfo: malformed SwapFree"},
        {"MemTotal: 18014398509481984 kB\n", "Cannot read /proc/meminfo: MemTotal too large"},
        {"MemTotal: 99999999999999999999999 kB\n", "Cannot read /proc/meminfo: MemTotal too large"},
        {"MemTotal: 8 kB\nMemFree: 18014398509481983 kB\nBuffers: 18014398509481983 kB\n"
         "Cached: 1 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n",
         "Cannot read /proc/meminfo: MemFree + Buffers + Cached too large"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.text), c.error) << c.text;
}

}  // namespace
}  // namespace qm
