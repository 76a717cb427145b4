#pragma once

#include <cstddef>
#include <string_view>

#include "platform/port/memory_status.h"

namespace qm {

// The memory status from the text of Linux /proc/meminfo: MemTotal and MemAvailable as the
// physical counts (MemFree + Buffers + Cached where the kernel predates MemAvailable), SwapTotal
// and SwapFree as the page file. Raises qm::Exception when a field is missing or malformed.
MemoryStatus parseMeminfo(std::string_view text);

// The status and how many bytes from the start of the text decided it: the scan stops once it
// has every field, so a later text that starts with the same bytes gives the same status. None
// (0) when the text ended inside a line that decided it.
struct MeminfoScan {
    MemoryStatus status;
    std::size_t decidedBy = 0;
};
MeminfoScan scanMeminfo(std::string_view text);

}  // namespace qm
