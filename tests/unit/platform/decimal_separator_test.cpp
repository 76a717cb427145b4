#include "platform/framework/decimal_separator.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/framework/application.h"
#include "platform/headless/headless_backend.h"

namespace qm {
namespace {

TEST(DecimalSeparator, KeepsOneCharacterOfAnyLength) {
    for (std::string_view s : {".", ",", "\u066B", "\u2019", "\U0001D11E"}) {
        EXPECT_EQ(normalizeDecimalSeparator(s), s);
    }
}

TEST(DecimalSeparator, FallsBackToAPoint) {
    const std::string_view cases[] = {
        "",
        ",,",
        "ab",
        "\xC3",              // truncated sequence
        "\x80",              // continuation byte alone
        "\xC0\xAE",          // overlong "."
        "\xE0\x80\xAE",      // overlong "."
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xC3\xA9x",  // one character and more
    };
    for (std::string_view s : cases) EXPECT_EQ(normalizeDecimalSeparator(s), ".") << s;
}

// The backend reports what the system gives; the application makes it one character, at start
// and on every settings change.
TEST(DecimalSeparator, TheApplicationNormalisesWhatTheBackendReports) {
    HeadlessBackend backend;
    // Moved in from a string of its own: GCC 12 at -O3 takes a literal assigned into a
    // string's buffer for an overlapping copy.
    backend.separator = std::string(",,");
    TApplication application(backend);
    EXPECT_EQ(application.DecimalSeparator(), ".");
    const std::string_view cases[][2] = {{",", ","}, {"", "."}, {"\u066B", "\u066B"}, {"ab", "."}};
    for (const auto& [reported, used] : cases) {
        backend.separator = reported;
        application.settingsChanged();
        EXPECT_EQ(application.DecimalSeparator(), used) << reported;
    }
}

}  // namespace
}  // namespace qm
