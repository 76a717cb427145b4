/*
 * Appends the stop by comparing the last byte unsigned, so non-ASCII endings get one too.
 */
#include "platform/error_text.h"

namespace qm {

std::string errorReportText(std::string_view message) {
    const bool addStop = !message.empty() && static_cast<unsigned char>(message.back()) > '.';
    std::string text;
    text.reserve(message.size() + 1);
    text.append(message);
    if (addStop) text.push_back('.');
    return text;
}

}  // namespace qm
