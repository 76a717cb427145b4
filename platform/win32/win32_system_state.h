#pragma once

#include <string>

#include "platform/port/memory_status.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

MemoryStatus readMemoryStatus();
// The regional decimal separator as UTF-8, as the system gives it; empty when unreadable.
std::string readDecimalSeparator();

// How the widget starts, from the show command the program was started with.
enum class StartMode { Normal, Maximized, Minimized };
StartMode startModeFor(const STARTUPINFOW& startup);
StartMode startModeOfProcess();

}  // namespace qm::win32
