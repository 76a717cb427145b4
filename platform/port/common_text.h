#pragma once

#include <cstddef>
#include <string_view>

namespace qm {

// The length of the common start of a and b.
std::size_t commonHead(std::string_view a, std::string_view b);
// The length of the common end of a and b that starts after `head` in both.
std::size_t commonTail(std::string_view a, std::string_view b, std::size_t head);

}  // namespace qm
