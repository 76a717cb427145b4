#include "readout/readout.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "readout/extended.h"
#include "readout/format_two_decimals.h"

namespace qm {

namespace {

// total - available, which is negative when the platform reports more available than total.
// Its magnitude is below 2^64, so it is held exactly.
struct UsedBytes {
    bool negative = false;
    std::uint64_t magnitude = 0;
};

UsedBytes usedPhysical(const MemoryStatus& s) {
    if (s.availPhys > s.totalPhys) return {true, s.availPhys - s.totalPhys};
    return {false, s.totalPhys - s.availPhys};
}

Extended toExtended(UsedBytes used) {
    const Extended magnitude(used.magnitude);
    return used.negative ? -magnitude : magnitude;
}

Extended megabytes(const Extended& bytes) {
    return bytes.dividedBy1024().dividedBy1024();
}

Extended usedPercent(const Extended& used, std::uint64_t total) {
    if (total == 0) return Extended();
    return used / Extended(total) * Extended(std::uint64_t{100});
}

void setMegabytesCaption(std::string& out, std::string_view label, const Extended& bytes,
                         std::string_view separator) {
    out.assign(label);
    appendTwoDecimals(out, megabytes(bytes), separator);
    out += " MB";
}

// The bar's range is a signed 32-bit integer: both values are shifted right by the same amount
// until the total fits, which keeps the share shown. A total of 0 or a negative used count
// shows an empty bar.
void setBar(std::uint64_t total, UsedBytes used, Readout& out) {
    constexpr int kRangeBits = std::numeric_limits<std::int32_t>::digits;
    const int shift = std::max(0, static_cast<int>(std::bit_width(total)) - kRangeBits);
    const std::uint64_t max = total >> shift;
    if (max == 0) {
        out.barMax = 1;
        out.barPosition = 0;
        return;
    }
    const std::uint64_t position = used.negative ? 0 : std::min(used.magnitude >> shift, max);
    out.barMax = static_cast<int>(max);
    out.barPosition = static_cast<int>(position);
}

// The used and percent texts and the bar: what total and available physical memory decide.
void setPhysical(const MemoryStatus& s, std::string_view separator, Readout& out) {
    const UsedBytes used = usedPhysical(s);
    const Extended usedBytes = toExtended(used);
    setMegabytesCaption(out.used, "Used : ", usedBytes, separator);
    setBar(s.totalPhys, used, out);
    out.percent.clear();
    appendTwoDecimals(out.percent, usedPercent(usedBytes, s.totalPhys), separator);
    out.percent += '%';
}

void setTotal(const MemoryStatus& s, std::string_view separator, Readout& out) {
    setMegabytesCaption(out.total, "Total : ", Extended(s.totalPhys), separator);
}

void setPageFile(const MemoryStatus& s, std::string_view separator, Readout& out) {
    const Extended total = megabytes(Extended(s.totalPageFile));
    const Extended used = total - megabytes(Extended(s.availPageFile));
    out.pageFile.assign("PF : ");
    appendTwoDecimals(out.pageFile, used, separator);
    out.pageFile += '/';
    appendTwoDecimals(out.pageFile, total, separator);
    out.pageFile += " MB";
}

}  // namespace

void updateReadout(const MemoryStatus& shown, const MemoryStatus& sample,
                   std::string_view decimalSeparator, Readout& out) {
    const bool physical =
        sample.totalPhys != shown.totalPhys || sample.availPhys != shown.availPhys;
    const bool pageFile =
        sample.totalPageFile != shown.totalPageFile || sample.availPageFile != shown.availPageFile;
    if (physical) setPhysical(sample, decimalSeparator, out);
    if (sample.totalPhys != shown.totalPhys) setTotal(sample, decimalSeparator, out);
    if (pageFile) setPageFile(sample, decimalSeparator, out);
}

void computeReadout(const MemoryStatus& sample, std::string_view decimalSeparator, Readout& out) {
    setPhysical(sample, decimalSeparator, out);
    setTotal(sample, decimalSeparator, out);
    setPageFile(sample, decimalSeparator, out);
}

Readout computeReadout(const MemoryStatus& sample, std::string_view decimalSeparator) {
    Readout r;
    computeReadout(sample, decimalSeparator, r);
    return r;
}

}  // namespace qm
