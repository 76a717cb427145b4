#include "platform/port/meminfo_parse.h"

#include <algorithm>
#include <cstdint>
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

struct Fields {
    std::uint64_t kilobytes[kFieldCount] = {};
    bool found[kFieldCount] = {};
    std::size_t scanned = 0;

    bool hasFallback() const { return found[kMemFree] && found[kBuffers] && found[kCached]; }
    bool complete() const {
        return found[kMemTotal] && found[kSwapTotal] && found[kSwapFree] &&
               (found[kMemAvailable] || hasFallback());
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

// The value part of a line, "   12345 kB", from text[at] to the end of the line: the count goes
// to kilobytes, and the end of the line (a newline or the end of the text) is returned.
std::size_t parseKilobytes(std::string_view text, std::size_t at, Field field,
                           std::uint64_t& kilobytes) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    const std::size_t size = text.size();
    while (at < size && text[at] == ' ') ++at;
    if (at == size || !isDigit(text[at])) fail("malformed " + nameOf(field));
    std::uint64_t n = 0;
    for (; at < size && isDigit(text[at]); ++at) {
        const auto digit = static_cast<std::uint64_t>(text[at] - '0');
        if (n > kMax / 10 || (n == kMax / 10 && digit > kMax % 10))
            fail(nameOf(field) + " too large");
        n = n * 10 + digit;
    }
    const std::size_t digitsEnd = at;
    while (at < size && text[at] == ' ') ++at;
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
        const int field = fieldStarting(text.substr(pos));
        std::size_t end;
        if (field < 0 || fields.found[field]) {
            end = std::min(text.find('\n', pos), text.size());
        } else {
            const auto f = static_cast<Field>(field);
            end = parseKilobytes(text, pos + kNames[f].size() + 1, f, fields.kilobytes[f]);
            fields.found[f] = true;
        }
        pos = end + 1;
    }
    // A last line cut by the end of the text could read otherwise once the text goes on.
    fields.scanned = pos <= text.size() ? pos : 0;
    return fields;
}

std::uint64_t required(const Fields& fields, Field field) {
    if (!fields.found[field]) fail("no " + nameOf(field));
    return toBytes(fields.kilobytes[field], field);
}

// Kernels before MemAvailable: free memory plus what the page cache and buffers could give back.
std::uint64_t available(const Fields& fields) {
    if (fields.found[kMemAvailable]) return toBytes(fields.kilobytes[kMemAvailable], kMemAvailable);
    std::uint64_t sum = 0;
    for (Field f : {kMemFree, kBuffers, kCached}) {
        if (!fields.found[f]) fail("no MemAvailable and no " + nameOf(f));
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
