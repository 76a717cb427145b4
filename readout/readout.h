#pragma once

#include <string>
#include <string_view>

#include "platform/port/memory_status.h"

namespace qm {

// What one memory sample shows: the four captions and the bar's range and position.
struct Readout {
    std::string used;      // "Used : X MB"
    std::string total;     // "Total : X MB"
    std::string percent;   // "X%"
    std::string pageFile;  // "PF : X/Y MB"
    int barMax = 0;
    int barPosition = 0;
};

// Fills out from the sample, reusing its strings: nothing is allocated once their capacity
// suffices, so a 1 ms tick costs no heap traffic.
void computeReadout(const MemoryStatus& sample, std::string_view decimalSeparator, Readout& out);

Readout computeReadout(const MemoryStatus& sample, std::string_view decimalSeparator);

// Writes again only the parts of out that differ between the readouts of shown and sample: out
// must hold the readout of shown with the same separator. A total that stays writes no total
// text, a page file that stays no page-file text.
void updateReadout(const MemoryStatus& shown, const MemoryStatus& sample,
                   std::string_view decimalSeparator, Readout& out);

}  // namespace qm
