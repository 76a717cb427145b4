#include "platform/port/meminfo_parse.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "platform/port/exception.h"

namespace qm {

namespace {

enum Field { kMemTotal, kMemFree, kMemAvailable, kBuffers, kCached, kSwapTotal, kSwapFree };
constexpr int kFieldCount = 7;
constexpr std::string_view kNames[kFieldCount] = {
    "MemTotal", "MemFree", "MemAvailable", "Buffers", "Cached", "SwapTotal", "SwapFree"};

[[noreturn]] void fail(const std::string& problem) {
    throw Exception("Cannot read /proc/meminfo: " + problem);
}

std::string nameOf(Field field) {
    return std::string(kNames[field]);
}

constexpr unsigned bit(Field f) {
    return 1u << f;
}

struct Fields {
    std::uint64_t kilobytes[kFieldCount] = {};
    unsigned found = 0;  // bit f for field f
    std::size_t scanned = 0;

    static constexpr unsigned kRequired = bit(kMemTotal) | bit(kSwapTotal) | bit(kSwapFree);
    static constexpr unsigned kFallback = bit(kMemFree) | bit(kBuffers) | bit(kCached);

    bool has(Field f) const { return (found & bit(f)) != 0; }
    bool complete() const {
        return (found & kRequired) == kRequired &&
               (has(kMemAvailable) || (found & kFallback) == kFallback);
    }
};

// The field whose "Name:" starts the text, or -1: a name holds no colon, so the line's first
// colon then ends it. Most lines are rejected by their first character alone.
int fieldStarting(std::string_view text) {
    auto is = [text](Field f) {
        const std::string_view name = kNames[f];
        return text.size() > name.size() && text[name.size()] == ':' && text.starts_with(name);
    };
    switch (text[0]) {
        case 'M':
            if (is(kMemTotal)) return kMemTotal;
            if (is(kMemFree)) return kMemFree;
            if (is(kMemAvailable)) return kMemAvailable;
            return -1;
        case 'B':
            return is(kBuffers) ? kBuffers : -1;
        case 'C':
            return is(kCached) ? kCached : -1;
        case 'S':
            if (is(kSwapTotal)) return kSwapTotal;
            if (is(kSwapFree)) return kSwapFree;
            return -1;
        default:
            return -1;
    }
}

bool isDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// Eight bytes with the first in the lowest place, whatever the machine's byte order.
std::uint64_t eightBytes(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t swapped = 0;
        for (int i = 0; i < 8; ++i) swapped = (swapped << 8) | ((word >> (8 * i)) & 0xFF);
        word = swapped;
    }
    return word;
}

constexpr std::uint64_t kEachByte = 0x0101010101010101;

// How many bytes, from the lowest, come before the first byte of flags with a bit set.
int bytesBeforeFlag(std::uint64_t flags) {
    return std::countr_zero(flags) / 8;
}

// The first position from `at` on that holds no space: the values are right-aligned in wide
// columns of spaces.
std::size_t skipSpaces(std::string_view text, std::size_t at) {
    while (text.size() - at >= 8) {
        const std::uint64_t other = eightBytes(text.data() + at) ^ (kEachByte * ' ');
        if (other != 0) return at + static_cast<std::size_t>(bytesBeforeFlag(other));
        at += 8;
    }
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

// The number of leading decimal digits in word. A byte is one when its top four bits read 3
// both as it is and plus 6; a carry out of a byte above 0xF9 only reaches bytes after it, past
// a byte that is no digit.
int leadingDigits(std::uint64_t word) {
    constexpr std::uint64_t kHigh = kEachByte * 0xF0;
    constexpr std::uint64_t kThrees = kEachByte * 0x30;
    const std::uint64_t notDigit =
        ((word & kHigh) ^ kThrees) | (((word + kEachByte * 6) & kHigh) ^ kThrees);
    return notDigit == 0 ? 8 : bytesBeforeFlag(notDigit);
}

// The number written by the first count (1 to 8) bytes of word, all digits: they are moved to
// the top, behind zeros, and combined in pairs, fours and eights.
std::uint64_t digitsValue(std::uint64_t word, int count) {
    std::uint64_t d = (word - kEachByte * '0') << (8 * (8 - count));
    d = d * 10 + (d >> 8);
    constexpr std::uint64_t kMask = 0x000000FF000000FF;
    constexpr std::uint64_t kHundredsAndMillions = 100 + (std::uint64_t{1000000} << 32);
    constexpr std::uint64_t kOnesAndTenThousands = 1 + (std::uint64_t{10000} << 32);
    return ((d & kMask) * kHundredsAndMillions + ((d >> 16) & kMask) * kOnesAndTenThousands) >> 32;
}

constexpr std::uint64_t kPowersOf10[] = {1,      10,      100,      1000,     10000,
                                         100000, 1000000, 10000000, 100000000};

// The value part of a line, "   12345 kB", from text[at] to the end of the line: the count goes
// to kilobytes, and the end of the line (a newline or the end of the text) is returned.
std::size_t parseKilobytes(std::string_view text, std::size_t at, Field field,
                           std::uint64_t& kilobytes) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    // 19 digits stay below 2^64; only further digits need the check.
    constexpr std::size_t kSafeDigits = 19;
    const std::size_t size = text.size();
    at = skipSpaces(text, at);
    if (at == size || !isDigit(text[at])) fail("malformed " + nameOf(field));
    const std::size_t digitsBegin = at;
    std::uint64_t n = 0;
    while (size - at >= 8 && at - digitsBegin + 8 <= kSafeDigits) {
        const std::uint64_t word = eightBytes(text.data() + at);
        const int count = leadingDigits(word);
        if (count == 0) break;
        n = n * kPowersOf10[count] + digitsValue(word, count);
        at += static_cast<std::size_t>(count);
        if (count < 8) break;
    }
    const std::size_t safeEnd = std::min(size, digitsBegin + kSafeDigits);
    for (; at < safeEnd && isDigit(text[at]); ++at) {
        n = n * 10 + static_cast<unsigned>(text[at] - '0');
    }
    for (; at < size && isDigit(text[at]); ++at) {
        const auto digit = static_cast<std::uint64_t>(text[at] - '0');
        if (n > kMax / 10 || (n == kMax / 10 && digit > kMax % 10)) {
            fail(nameOf(field) + " too large");
        }
        n = n * 10 + digit;
    }
    const std::size_t digitsEnd = at;
    at = skipSpaces(text, at);
    const bool unit = size - at >= 2 && text[at] == 'k' && text[at + 1] == 'B' &&
                      (size - at == 2 || text[at + 2] == '\n');
    if (at == digitsEnd || !unit) fail("malformed " + nameOf(field));
    kilobytes = n;
    return at + 2;
}

std::uint64_t toBytes(std::uint64_t kilobytes, Field field) {
    if (kilobytes > std::numeric_limits<std::uint64_t>::max() / 1024)
        fail(nameOf(field) + " too large");
    return kilobytes * 1024;
}

// Line by line: a line that names no field still missing is passed over with one search for
// its end; a field's line is read to its end by its parse.
Fields scan(std::string_view text) {
    Fields fields;
    std::size_t pos = 0;
    while (pos < text.size() && !fields.complete()) {
        const int field = fieldStarting(std::string_view(text.data() + pos, text.size() - pos));
        std::size_t end;
        if (field < 0 || fields.has(static_cast<Field>(field))) {
            end = std::min(text.find('\n', pos), text.size());
        } else {
            const auto f = static_cast<Field>(field);
            end = parseKilobytes(text, pos + kNames[f].size() + 1, f, fields.kilobytes[f]);
            fields.found |= bit(f);
        }
        pos = end + 1;
    }
    // A last line cut by the end of the text could read otherwise once the text goes on.
    fields.scanned = pos <= text.size() ? pos : 0;
    return fields;
}

std::uint64_t required(const Fields& fields, Field field) {
    if (!fields.has(field)) fail("no " + nameOf(field));
    return toBytes(fields.kilobytes[field], field);
}

// Kernels before MemAvailable: free memory plus what the page cache and buffers could give back.
std::uint64_t available(const Fields& fields) {
    if (fields.has(kMemAvailable)) return toBytes(fields.kilobytes[kMemAvailable], kMemAvailable);
    std::uint64_t sum = 0;
    for (Field f : {kMemFree, kBuffers, kCached}) {
        if (!fields.has(f)) fail("no MemAvailable and no " + nameOf(f));
        const std::uint64_t bytes = toBytes(fields.kilobytes[f], f);
        if (bytes > std::numeric_limits<std::uint64_t>::max() - sum) {
            fail("MemFree + Buffers + Cached too large");
        }
        sum += bytes;
    }
    return sum;
}

}  // namespace

MeminfoScan scanMeminfo(std::string_view text) {
    const Fields fields = scan(text);
    MeminfoScan result;
    result.status.totalPhys = required(fields, kMemTotal);
    result.status.availPhys = available(fields);
    result.status.totalPageFile = required(fields, kSwapTotal);
    result.status.availPageFile = required(fields, kSwapFree);
    result.decidedBy = fields.scanned;
    return result;
}

MemoryStatus parseMeminfo(std::string_view text) {
    return scanMeminfo(text).status;
}

}  // namespace qm
