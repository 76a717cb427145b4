#include "platform/qt/qt_locale.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qm {
namespace {

// Locales compiled for this test alone from the system's locale sources (Debian `locales`), found
// through LOCPATH, so that the test does not depend on which locales the machine has built.
class GeneratedLocales : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ =
            std::filesystem::temp_directory_path() / ("qm-locales-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        for (const char* source : {"de_DE", "ps_AF", "en_US"}) {
            const std::filesystem::path out = dir_ / (std::string(source) + ".UTF-8");
            const std::string command = std::string("localedef -i ") + source + " -f UTF-8 '" +
                                        out.string() + "' >/dev/null 2>&1";
            // Its status counts warnings about a source's data too; SetUp checks what it made.
            [[maybe_unused]] const int status = std::system(command.c_str());
        }
        ::setenv("LOCPATH", dir_.c_str(), 1);
    }
    static void TearDownTestSuite() {
        ::unsetenv("LOCPATH");
        std::filesystem::remove_all(dir_);
    }
    void SetUp() override {
        for (const char* name : {"de_DE.UTF-8", "ps_AF.UTF-8", "en_US.UTF-8"}) {
            ASSERT_TRUE(std::filesystem::exists(dir_ / name / "LC_NUMERIC"))
                << "localedef made no " << name << " (is the locales package installed?)";
        }
    }

    static inline std::filesystem::path dir_;
};

TEST_F(GeneratedLocales, TheRadixCharacterIsTheNamedLocales) {
    const std::string processLocale = std::setlocale(LC_NUMERIC, nullptr);
    const struct {
        const char* locale;
        const char* radix;
    } cases[] = {
        {"de_DE.UTF-8", ","},
        {"ps_AF.UTF-8", "\xD9\xAB"},  // the Arabic decimal separator, as UTF-8
        {"en_US.UTF-8", "."},
        {"C", "."},
        {"xx_NOWHERE.UTF-8", ""},  // cannot be made: made "." by the application
    };
    for (const auto& c : cases) EXPECT_EQ(radixCharacterOf(c.locale), c.radix) << c.locale;
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), processLocale) << "the process's locale moved";
}

// The user's locale is the environment's, read when asked: LC_ALL before LC_NUMERIC before LANG.
TEST_F(GeneratedLocales, TheUsersSeparatorFollowsTheEnvironment) {
    const struct {
        const char* all;
        const char* numeric;
        const char* lang;
        const char* radix;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", ","},
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", ","},
        {"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "."},
        {"de_DE.UTF-8", nullptr, "C", ","},
    };
    for (const auto& c : cases) {
        for (const auto& [name, value] :
             {std::pair{"LC_ALL", c.all}, {"LC_NUMERIC", c.numeric}, {"LANG", c.lang}}) {
            if (value)
                ::setenv(name, value, 1);
            else
                ::unsetenv(name);
        }
        EXPECT_EQ(localeDecimalSeparator(), c.radix) << c.all << " " << c.numeric << " " << c.lang;
    }
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) ::unsetenv(name);
}

}  // namespace
}  // namespace qm
