// The meminfo scan against a plain reading of its rules, line by line with whole strings, over
// texts built to break them: look-alike names, duplicates, missing fields, odd spacing, bad
// units, counts at and past 64 bits, texts cut anywhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/port/exception.h"
#include "platform/port/meminfo_parse.h"

namespace qm {
namespace {

// The order matters: reference() addresses these fields by index, with 0 for MemTotal, 2 for
// MemAvailable, 1, 3 and 4 for the sum that replaces it, and 5 and 6 for the swap counts. Moving a
// name means changing those numbers too.
const std::vector<std::string> kFields = {"MemTotal", "MemFree",   "MemAvailable", "Buffers",
                                          "Cached",   "SwapTotal", "SwapFree"};

// What one reading of a text gave, in a form both readers can fill. Equality compares all three
// members, so two failures agree only if their messages match word for word.
struct Outcome {
    std::string error;  // empty when the text gives a status
    MemoryStatus status;
    // Stays 0 for a failure, and for a status whose last line read had no newline yet.
    std::size_t decidedBy = 0;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// A type apart from Exception, so that reference() catches only its own failures and an error
// thrown by the code under test can't pass for one.
struct Failure {
    std::string what;
};

// Puts the same prefix before the message as the scan does, since the messages are compared whole.
[[noreturn]] void fail(const std::string& what) {
    throw Failure{"Cannot read /proc/meminfo: " + what};
}

// Whether the decimal digits (leading zeros allowed) stand for a number above 2^64 - 1.
bool above64Bits(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return false;
    // Without leading zeros a longer number is a larger one, and numbers of equal length order as
    // their strings do. So 27 zeros and "12" count as two digits and fit, while
    // 18446744073709551616 has the 20 digits of the maximum and is above it by its last.
    const std::string significant = digits.substr(first);
    const std::string max = "18446744073709551615";
    return significant.size() > max.size() ||
           (significant.size() == max.size() && significant > max);
}

// "   123 kB": spaces, digits, at least one space, "kB", nothing else.
std::uint64_t kilobytesOf(const std::string& value, const std::string& name) {
    std::size_t i = 0;
    while (i < value.size() && value[i] == ' ') ++i;
    std::size_t j = i;
    while (j < value.size() && value[j] >= '0' && value[j] <= '9') ++j;
    // No digit where the number should start: an empty value, a sign as in "-5", or a tab, which
    // is not skipped as a space is.
    if (j == i) fail("malformed " + name);
    const std::string digits = value.substr(i, j - i);
    // Comes before the unit is looked at, so a number past 64 bits with a bad unit is reported as
    // too large, not as malformed. It also keeps std::stoull below from throwing
    // std::out_of_range, which reference() does not catch.
    if (above64Bits(digits)) fail(name + " too large");
    std::size_t k = j;
    while (k < value.size() && value[k] == ' ') ++k;
    // With k == j no space parts the number from its unit, as in "12kB". The rest must be exactly
    // "kB", so a trailing space or a '\r' before the newline is malformed too.
    if (k == j || value.substr(k) != "kB") fail("malformed " + name);
    return std::stoull(digits);
}

std::uint64_t bytesOf(std::uint64_t kilobytes, const std::string& name) {
    // The largest count that still fits in bytes is 18014398509481983, which is 2^54 - 1; one more
    // times 1024 is 2^64 and would wrap to 0.
    if (kilobytes > ~std::uint64_t{0} / 1024) fail(name + " too large");
    return kilobytes * 1024;
}

// Works in two phases whose order decides which error wins. Reading lines raises on the first
// malformed field or number past 64 bits; only afterwards are missing fields and byte counts past
// 64 bits looked for, in the order of the status members. So a malformed SwapFree is reported even
// when MemTotal is missing.
Outcome reference(const std::string& text) {
    std::optional<std::uint64_t> kb[7];
    // Enough is known once MemTotal, both swap counts and either MemAvailable or its three
    // substitutes are there.
    auto complete = [&] { return kb[0] && kb[5] && kb[6] && (kb[2] || (kb[1] && kb[3] && kb[4])); };
    Outcome out;
    try {
        std::size_t start = 0;
        bool cutLine = false;
        // Reading ends with the line that completes the set, so a malformed line after it does no
        // harm.
        while (start < text.size() && !complete()) {
            std::size_t newline = text.find('\n', start);
            cutLine = newline == std::string::npos;
            if (cutLine) newline = text.size();
            const std::string line = text.substr(start, newline - start);
            // After a line without a newline this is one past the end of the text, which ends the
            // loop.
            start = newline + 1;
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            for (std::size_t f = 0; f < kFields.size(); ++f) {
                // The whole name before the first colon must match, so "MemTotalX" and " MemTotal"
                // are passed over. The first line of a field counts; a repeated one is not even
                // parsed, so it can't raise.
                if (line.substr(0, colon) == kFields[f] && !kb[f]) {
                    kb[f] = kilobytesOf(line.substr(colon + 1), kFields[f]);
                }
            }
        }
        // A last line without a newline might go on in a longer text, so no number of bytes can be
        // said to have decided the status.
        out.decidedBy = cutLine ? 0 : start;
        auto required = [&](std::size_t f) {
            if (!kb[f]) fail("no " + kFields[f]);
            return bytesOf(*kb[f], kFields[f]);
        };
        out.status.totalPhys = required(0);
        if (kb[2]) {
            out.status.availPhys = bytesOf(*kb[2], kFields[2]);
        } else {
            std::uint64_t sum = 0;
            // The order of these indices fixes which missing substitute is named: MemFree, then
            // Buffers, then Cached.
            for (std::size_t f : {1, 3, 4}) {
                if (!kb[f]) fail("no MemAvailable and no " + kFields[f]);
                const std::uint64_t bytes = bytesOf(*kb[f], kFields[f]);
                // Unsigned addition wraps, and a wrapped sum is smaller than what was there
                // before. Two counts of 2^64 - 1024 bytes give 2^64 - 2048, which is less than
                // either.
                if (sum + bytes < sum) fail("MemFree + Buffers + Cached too large");
                sum += bytes;
            }
            out.status.availPhys = sum;
        }
        out.status.totalPageFile = required(5);
        out.status.availPageFile = required(6);
    } catch (const Failure& f) {
        return {f.what, {}, 0};
    }
    return out;
}

// Brings the scan's result or its error into the form reference() gives. Only Exception is caught;
// another type would leave here and fail the test.
Outcome scanned(const std::string& text) {
    try {
        const MeminfoScan scan = scanMeminfo(text);
        return {"", scan.status, scan.decidedBy};
    } catch (const Exception& e) {
        return {e.what(), {}, 0};
    }
}

// Texts like the kernel's with a few lines spoiled, reordered, repeated, dropped or cut.
class TextSource {
  public:
    // Starts from a good line for each field, adds others, then spoils the list before joining and
    // perhaps cutting it. Each kind of damage is drawn on its own, so a text may have several or
    // none.
    std::string next() {
        std::vector<std::string> lines;
        for (const std::string& name : kFields) lines.push_back(goodLine(name));
        const int extra = pick(8);
        for (int i = 0; i < extra; ++i) lines.push_back(goodLine(pickOf(kOthers)));
        // Up to three lines are replaced, perhaps the same one twice, and a field overwritten here
        // is then often missing.
        for (int i = pick(4); i > 0; --i) lines[pick(lines.size())] = oddLine();
        // The copy goes to the end, where a complete set has often stopped the reading; the
        // shuffle below can bring it ahead.
        if (pick(3) == 0) lines.push_back(lines[pick(lines.size())]);
        if (pick(4) == 0) lines.erase(lines.begin() + pick(lines.size()));
        if (pick(2) == 0) std::shuffle(lines.begin(), lines.end(), rng_);
        std::string text;
        // A '\r' stays part of its line, so it makes a wanted field malformed and leaves other
        // lines harmless.
        for (const std::string& line : lines) text += line + (pick(40) == 0 ? "\r\n" : "\n");
        // The new length runs from 0 to the full size, so the cut may fall inside a name, a number
        // or a unit, or leave the text empty or whole.
        if (pick(4) == 0 && !text.empty()) text.resize(pick(text.size() + 1));
        return text;
    }

  private:
    const std::vector<std::string> kOthers = {
        "SwapCached", "Active", "Inactive",  "Active(file)", "Unevictable", "Mlocked", "Dirty",
        "CmaTotal",   "Zswap",  "MemTotalX", "Mem",          "memtotal",    "Swap",    "B",
        "C",          "S",      "M",         "SwapFreee",    "Cache"};

    // n must be above 0. The list of lines meets that: it starts with seven and loses at most one.
    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(rng_() % n); }
    template <class T>
    const T& pickOf(const std::vector<T>& v) {
        return v[pick(v.size())];
    }

    std::string digits() {
        // Values on both sides of the two limits, the one for a byte count and the one for 64
        // bits, and one with many leading zeros.
        static const std::vector<std::string> edges = {"0",
                                                       "18014398509481983",
                                                       "18014398509481984",
                                                       "18446744073709551615",
                                                       "18446744073709551616",
                                                       "99999999999999999999999",
                                                       "00000000000000000000000000012",
                                                       "1844674407370955161",
                                                       "1844674407370955162"};
        if (pick(6) == 0) return pickOf(edges);
        // Shifting by 8 to 63 bits leaves numbers of at most 56 bits down to one, so small and
        // large counts both turn up. The widest can pass the limit of 2^54 - 1 kB.
        return std::to_string(rng_() >> (8 + pick(56)));
    }
    std::string goodLine(const std::string& name) {
        return name + ":" + std::string(pick(12), ' ') + digits() + " kB";
    }
    // Each part is drawn on its own, so the line may be wrong in several places at once, or by
    // chance be a good one.
    std::string oddLine() {
        static const std::vector<std::string> names = {
            "MemTotal",  "MemFree",  "MemAvailable", "Buffers",   "Cached",
            "SwapTotal", "SwapFree", "MemTotal ",    " MemTotal", "SwapCached",
            "Swap Free", "",         "Mem:Total"};
        static const std::vector<std::string> colons = {":", ":", "", "::", ": :"};
        static const std::vector<std::string> gaps = {"", " ", "   ", "\t", " \t "};
        // The characters '/' and ':' stand right before '0' and after '9', where a range check off
        // by one would show. Bytes such as 0xff are negative where char is signed.
        static const std::vector<std::string> numbers = {
            "", "-5", "12x", "x", "1 2", "+3", "7\xff", "\xfa", "12345678\x80", "0123456789/:"};
        static const std::vector<std::string> units = {" kB", "kB",  " KB",  " kB ", " kBx",   "",
                                                       " ",   " MB", "\tkB", "  kB", "\xff kB"};
        return pickOf(names) + pickOf(colons) + pickOf(gaps) +
               (pick(2) == 0 ? digits() : pickOf(numbers)) + pickOf(units);
    }

    // A fixed seed makes the generator give the same sequence on each run, so a mismatch can be
    // reproduced.
    std::mt19937_64 rng_{0x3e3f1f0};
};

TEST(MeminfoParseReference, AgreesWithAPlainReadingOfTheRules) {
    TextSource source;
    int mismatches = 0;
    int statuses = 0;
    for (int i = 0; i < 100'000; ++i) {
        const std::string text = source.next();
        const Outcome expected = reference(text);
        const Outcome actual = scanned(text);
        statuses += expected.error.empty() ? 1 : 0;
        // The count goes up for each mismatch, but only the first five are printed, so that one
        // broken rule does not flood the log.
        if (!(actual == expected) && ++mismatches <= 5) {
            ADD_FAILURE() << text << "\n-> " << (actual.error.empty() ? "status" : actual.error)
                          << " decided by " << actual.decidedBy << "; expected "
                          << (expected.error.empty() ? "status" : expected.error) << " decided by "
                          << expected.decidedBy;
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Both outcomes are common, or the texts would not test much.
    EXPECT_GT(statuses, 10'000);
    // A text that gives a status exercises the values, one that fails the choice of error; each
    // must make up more than a tenth of the texts.
    EXPECT_LT(statuses, 90'000);
}

}  // namespace
}  // namespace qm
