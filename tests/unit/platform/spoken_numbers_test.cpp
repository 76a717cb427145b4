#include "platform/framework/spoken_numbers.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct Case {
    const char* shown;
    const char* separator;
    const char* spoken;
};

TEST(WithLeadingZeros, ANumberThatStartsAtTheSeparatorGetsItsZero) {
    const Case cases[] = {
        {".45%", ".", "0.45%"},
        {".00%", ".", "0.00%"},
        {"PF : .00/.00 MB", ".", "PF : 0.00/0.00 MB"},
        {"PF : 1024.00/.00 MB", ".", "PF : 1024.00/0.00 MB"},
        {"Used : -.50 MB", ".", "Used : -0.50 MB"},
        // Numbers that have their digits stay as they are.
        {"25.00%", ".", "25.00%"},
        {"Used : 2048.00 MB", ".", "Used : 2048.00 MB"},
        {"PF : 0.50/1.00 MB", ".", "PF : 0.50/1.00 MB"},
        // Only the user's separator starts a number: a full stop is just a full stop there.
        {",45%", ",", "0,45%"},
        {"PF : ,00/,00 MB", ",", "PF : 0,00/0,00 MB"},
        {".45%", ",", ".45%"},
        {"Quellmark.", ".", "Quellmark."},
        {"a . b", ".", "a . b"},
        {".", ".", "."},
        {"", ".", ""},
        // A separator of more than one byte.
        {"\xC2\xB7"
         "45%",
         "\xC2\xB7",
         "0\xC2\xB7"
         "45%"},
        {"x.45", "", "x.45"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withLeadingZeros(c.shown, c.separator), c.spoken)
            << "'" << c.shown << "' with '" << c.separator << "'";
}

}  // namespace
}  // namespace qm
