/*
 * Copies the text byte by byte, adding a 0 before each separator that opens a number.
 */
#include "platform/framework/spoken_numbers.h"

namespace qm {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string withLeadingZeros(std::string_view text, std::string_view separator) {
    // An empty separator could match before a digit without moving i on, and the loop would not
    // end.
    if (separator.empty()) return std::string(text);
    std::string spoken;
    spoken.reserve(text.size() + 4);
    for (std::size_t i = 0; i < text.size();) {
        // A digit must follow and none may precede: "-.5" becomes "-0.5", while "1.5" stays.
        const bool startsNumber =
            text.substr(i, separator.size()) == separator && i + separator.size() < text.size() &&
            isDigit(text[i + separator.size()]) && (i == 0 || !isDigit(text[i - 1]));
        if (!startsNumber) {
            spoken += text[i++];
            continue;
        }
        spoken += '0';
        spoken += separator;
        i += separator.size();
    }
    return spoken;
}

}  // namespace qm
