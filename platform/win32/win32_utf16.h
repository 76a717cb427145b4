#pragma once

#include <string>
#include <string_view>

namespace qm::win32 {

// Exact conversions between the framework's UTF-8 and the UTF-16 of the wide Windows calls.
// Every code unit is kept, a lone carriage return included.
std::wstring toUtf16(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);

}  // namespace qm::win32
