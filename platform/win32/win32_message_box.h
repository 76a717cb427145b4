#pragma once

#include <exception>
#include <string>

#include "platform/port/backend.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

UINT messageBoxStyle(MessageIcon icon);

// A task-modal box: while it is open the thread's windows take no input, and its own loop keeps
// dispatching the timers' ticks. With an `owner` it stays above the owner's windows and in its
// task.
void showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                    HWND owner = nullptr);

// The last-resort box for an error that escaped the program entry: its class, this module and
// the address it was raised at, then its message.
std::string lastResortText(const std::exception& error);
void showLastResortBox(const std::exception& error);

}  // namespace qm::win32
