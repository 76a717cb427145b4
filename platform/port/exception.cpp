#include "platform/port/exception.h"

#if defined(_MSC_VER)
#include <intrin.h>
#endif

namespace qm {

// Never inlined, so that the return address is in the code that raises the error.
#if defined(_MSC_VER)
__declspec(noinline) Exception::Exception(const std::string& message)
    : std::runtime_error(message), address_(_ReturnAddress()) {}
#else
[[gnu::noinline]] Exception::Exception(const std::string& message)
    : std::runtime_error(message), address_(__builtin_return_address(0)) {}
#endif

}  // namespace qm
