#include <gtest/gtest.h>

#include <string>

#include "platform/win32/win32_system_state.h"

namespace qm::win32 {
namespace {

// Changes the user's decimal separator for one test and puts the old one back.
class UserSeparator {
  public:
    UserSeparator() { GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_, 8); }
    ~UserSeparator() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_); }
    bool set(const wchar_t* separator) {
        return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
    }

  private:
    wchar_t saved_[8] = {};
};

TEST(DecimalSeparatorTest, TheUsersAsTheSystemGivesIt) {
    UserSeparator user;
    struct Case {
        const wchar_t* regional;
        std::string shown;
    };
    const Case cases[] = {
        {L",", ","},
        {L".", "."},
        {L"\x066B", "\xD9\xAB"},  // the Arabic decimal separator, as UTF-8
        {L"ab", "ab"},            // made one character by the application, not here
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(user.set(c.regional));
        EXPECT_EQ(readDecimalSeparator(), c.shown);
    }
}

}  // namespace
}  // namespace qm::win32
