#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace qm {

// The caption of the platform's last-resort box, the system's own text.
inline constexpr char kLastResortCaption[] = "Application Error";

// The text of an error report: the message, with a full stop added when it is not empty and its
// last character has a code above that of ".".
std::string errorReportText(std::string_view message);

// The error's class as the source names it: "qm::OutOfResources", "std::bad_alloc".
std::string errorClassName(const std::exception& error);

// Where the error was raised; 0 for an error that is not one of the framework's.
std::uintptr_t errorAddress(const std::exception& error);

// The text of the last-resort box: "Exception <class> in module <module> at <address>.", a line
// break, and the message as errorReportText gives it. The address has the hexadecimal digits of
// a pointer, upper case.
std::string lastResortText(std::string_view errorClass, std::string_view module,
                           std::uintptr_t address, std::string_view message);
std::string lastResortText(const std::exception& error, std::string_view module);

}  // namespace qm
