#include "platform/qt/qt_locale.h"

#include <langinfo.h>
#include <locale.h>

namespace qm {

// A locale object of its own, so the process's C locale stays as it is.
std::string radixCharacterOf(const char* localeName) {
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(0));
    if (numeric == static_cast<locale_t>(0)) return {};
    std::string radix = nl_langinfo_l(RADIXCHAR, numeric);
    freelocale(numeric);
    return radix;
}

}  // namespace qm
