#pragma once

#include <string>

#include "platform/backend.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

UINT messageBoxStyle(MessageIcon icon);

// A task-modal box without owner: while it is open the thread's windows take no input, and its
// own loop keeps dispatching the timers' ticks.
void showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon);

// The text of the last-resort box for an error that escaped start-up.
std::string fatalErrorText(const std::string& errorClass, const std::string& message,
                           const std::string& module);

}  // namespace qm::win32
