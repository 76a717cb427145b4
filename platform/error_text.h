#pragma once

#include <string>
#include <string_view>

namespace qm {

// The text of an error report: the message, with a full stop added when it is not empty and its
// last character has a code above that of ".".
std::string errorReportText(std::string_view message);

}  // namespace qm
