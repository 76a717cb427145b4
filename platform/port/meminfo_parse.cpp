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

// Most lines are rejected by their first character alone.
int fieldNamed(std::string_view name) {
    auto is = [name](Field f) { return name == kNames[f]; };
    switch (name.empty() ? '\0' : name[0]) {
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

// The value part of a line, "   12345 kB".
std::uint64_t parseKilobytes(std::string_view value, Field field) {
    std::size_t i = value.find_first_not_of(' ');
    if (i == std::string_view::npos || value[i] < '0' || value[i] > '9')
        fail("malformed " + nameOf(field));
    std::uint64_t n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        const auto digit = static_cast<std::uint64_t>(value[i] - '0');
        if (n > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            fail(nameOf(field) + " too large");
        }
        n = n * 10 + digit;
    }
    const std::size_t unit = value.find_first_not_of(' ', i);
    if (unit == i || unit == std::string_view::npos || value.substr(unit) != "kB") {
        fail("malformed " + nameOf(field));
    }
    return n;
}

std::uint64_t toBytes(std::uint64_t kilobytes, Field field) {
    if (kilobytes > std::numeric_limits<std::uint64_t>::max() / 1024)
        fail(nameOf(field) + " too large");
    return kilobytes * 1024;
}

Fields scan(std::string_view text) {
    Fields fields;
    std::size_t pos = 0;
    while (pos < text.size() && !fields.complete()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const int field = fieldNamed(line.substr(0, colon));
        if (field < 0 || fields.found[field]) continue;
        fields.kilobytes[field] = parseKilobytes(line.substr(colon + 1), static_cast<Field>(field));
        fields.found[field] = true;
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
