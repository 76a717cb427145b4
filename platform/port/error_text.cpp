/*
 * Builds the text of error reports from an exception's class name, address and message. The
 * lastResortText that takes an exception gathers these parts and hands them to the other overload,
 * which formats them and ends the message through errorReportText.
 */
#include "platform/port/error_text.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/port/exception.h"

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace qm {

namespace {

// The compiler's name for the type: GCC and Clang give the mangled one, MSVC "class qm::X".
std::string readableTypeName(const char* raw) {
#if defined(__GNUG__)
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free; if it fails, the raw name
    // is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(raw);
#else
    std::string_view name(raw);
    for (const std::string_view prefix : {"class ", "struct "})
        if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    return std::string(name);
#endif
}

std::string hexAddress(std::uintptr_t address) {
    // Two digits per byte hold any address. to_chars writes no leading zeros, so the text starts
    // with the missing ones: with 8-byte pointers, 0x4A2F gets twelve.
    constexpr int kDigits = 2 * sizeof(void*);
    char digits[kDigits] = {};
    const auto end = std::to_chars(digits, digits + kDigits, address, 16).ptr;
    std::string text(static_cast<std::size_t>(kDigits - (end - digits)), '0');
    // to_chars gives lowercase hex letters, which are raised here.
    for (const char* p = digits; p != end; ++p)
        text.push_back(*p >= 'a' ? static_cast<char>(*p - 'a' + 'A') : *p);
    return text;
}

}  // namespace

std::string errorReportText(std::string_view message) {
    // The test is by character code: a final letter or digit gets a stop, while "." and "!" do
    // not. The unsigned cast makes the last byte of a non-ASCII UTF-8 character count as above "."
    // even where char is signed.
    const bool addStop = !message.empty() && static_cast<unsigned char>(message.back()) > '.';
    std::string text;
    text.reserve(message.size() + 1);
    text.append(message);
    if (addStop) text.push_back('.');
    return text;
}

std::string errorClassName(const std::exception& error) {
    // Through a reference to a polymorphic type, typeid names the class actually thrown, not
    // std::exception.
    return readableTypeName(typeid(error).name());
}

std::uintptr_t errorAddress(const std::exception& error) {
    // The pointer form of the cast gives null for a foreign exception, which then reports address
    // 0.
    const auto* own = dynamic_cast<const Exception*>(&error);
    return own ? reinterpret_cast<std::uintptr_t>(own->address()) : 0;
}

std::string lastResortText(std::string_view errorClass, std::string_view module,
                           std::uintptr_t address, std::string_view message) {
    std::string text = "Exception ";
    text.append(errorClass).append(" in module ").append(module);
    text.append(" at ").append(hexAddress(address)).append(".\n");
    return text + errorReportText(message);
}

std::string lastResortText(const std::exception& error, std::string_view module) {
    return lastResortText(errorClassName(error), module, errorAddress(error), error.what());
}

}  // namespace qm
