#pragma once

#include <string_view>

#include "platform/port/memory_status.h"

namespace qm {

// The memory status from the text of Linux /proc/meminfo: MemTotal and MemAvailable as the
// physical counts (MemFree + Buffers + Cached where the kernel predates MemAvailable), SwapTotal
// and SwapFree as the page file. Raises qm::Exception when a field is missing or malformed.
MemoryStatus parseMeminfo(std::string_view text);

}  // namespace qm
