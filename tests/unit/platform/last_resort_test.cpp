/*
 * Checks the text shown for an error that nothing handled: its class name, the module, the address
 * it was raised at and its message. The helpers are first tested singly with errors built in
 * place, then the text is built from fixed parts and compared whole. The last test throws a real
 * error and takes the text apart, because its address is not known beforehand.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "platform/port/error_text.h"
#include "platform/port/exception.h"

namespace qm {
namespace {

// The address an error raised at one of two places carries.
const void* addressRaisedAt(int place) {
    // Two separate throw statements give two raising addresses to tell apart; one statement with a
    // chosen message would give the same address for both places.
    try {
        if (place == 0) throw Exception("first place");
        throw Exception("second place");
    } catch (const Exception& error) {
        return error.address();
    }
}

TEST(LastResort, NamesTheErrorsClassAsTheSourceDoes) {
    EXPECT_EQ(errorClassName(Exception("x")), "qm::Exception");
    EXPECT_EQ(errorClassName(OutOfResources()), "qm::OutOfResources");
    EXPECT_EQ(errorClassName(std::runtime_error("x")), "std::runtime_error");
    EXPECT_EQ(errorClassName(std::bad_alloc()), "std::bad_alloc");
}

TEST(LastResort, AnErrorCarriesTheAddressItWasRaisedAt) {
    EXPECT_NE(addressRaisedAt(0), nullptr);
    // The address belongs to the place and not to the single throw, so raising twice at one place
    // gives it twice.
    EXPECT_EQ(addressRaisedAt(0), addressRaisedAt(0));
    EXPECT_NE(addressRaisedAt(0), addressRaisedAt(1));
    const Exception error("x");
    EXPECT_EQ(errorAddress(error), reinterpret_cast<std::uintptr_t>(error.address()));
    // A standard exception carries no address of its own, which reads as 0.
    EXPECT_EQ(errorAddress(std::runtime_error("x")), 0u);
}

TEST(LastResort, TextNamesClassModuleAndAddressThenTheMessageWithItsFullStop) {
    // The address has the digits of a pointer.
    const std::string zeros(2 * sizeof(void*) - 8, '0');
    struct Case {
        const char* message;
        std::string text;
    };
    // A full stop is added only where the message lacks one, and an empty message gets none. With
    // 8-byte pointers the address has 16 digits, so eight zeros stand before 4001A2BC; with 4-byte
    // pointers there are none.
    const Case cases[] = {
        {"Not enough timers available", "Exception qm::OutOfResources in module quellmark.exe at " +
                                            zeros + "4001A2BC.\nNot enough timers available."},
        {"Ends with a stop.", "Exception qm::OutOfResources in module quellmark.exe at " + zeros +
                                  "4001A2BC.\nEnds with a stop."},
        {"", "Exception qm::OutOfResources in module quellmark.exe at " + zeros + "4001A2BC.\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lastResortText("qm::OutOfResources", "quellmark.exe", 0x4001A2BC, c.message),
                  c.text);
    }
}

TEST(LastResort, TextOfARaisedError) {
    try {
        throw OutOfResources();
    } catch (const std::exception& error) {
        const std::string text = lastResortText(error, "quellmark.exe");
        const std::string head = "Exception qm::OutOfResources in module quellmark.exe at ";
        // Stops the test here on a mismatch, since the offsets below count from the end of this
        // head.
        ASSERT_EQ(text.substr(0, head.size()), head);
        const std::string address = text.substr(head.size(), 2 * sizeof(void*));
        EXPECT_EQ(std::stoull(address, nullptr, 16), errorAddress(error));
        EXPECT_EQ(text.substr(head.size() + address.size()), ".\nNot enough timers available.");
    }
}

}  // namespace
}  // namespace qm
