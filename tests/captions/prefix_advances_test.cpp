#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "caption_cases.h"
#include "platform/qt/qt_fonts.h"

namespace qm {
namespace {

// One call gives each caption the extent and the advances of its prefixes that measuring each
// gives alone: for captions of characters learnt already and, in fonts of their own, for
// captions that bring new ones; with the whole text among the prefixes asked for, and without.
TEST(QtFontsExtentAndAdvances, AreWhatMeasuringEachGivesAlone) {
    const std::vector<std::string> texts = captions();
    for (const bool learnt : {true, false}) {
        for (const bool whole : {true, false}) {
            for (const FontRequest& request : labelFonts()) {
                QtFonts both;
                QtFonts alone;
                if (learnt)
                    for (const std::string& text : texts) both.extent(request, text);
                for (const std::string& text : texts) {
                    SCOPED_TRACE(request.face + " \"" + text + "\"" + (learnt ? " learnt" : "") +
                                 (whole ? " whole" : ""));
                    std::vector<std::size_t> lengths;
                    // Every other length, from the longest down.
                    for (std::size_t n = 0; n <= text.size(); ++n)
                        if ((text.size() - n) % 2 == (whole ? 0 : 1))
                            lengths.push_back(text.size() - n);
                    std::vector<int> widths(lengths.size(), -1);
                    EXPECT_EQ(both.extentAndAdvances64(request, text, lengths, widths),
                              alone.extent(request, text));
                    for (std::size_t i = 0; i < lengths.size(); ++i)
                        EXPECT_EQ(widths[i], alone.advance64(request, text.substr(0, lengths[i])))
                            << "the first " << lengths[i] << " bytes";
                }
            }
        }
    }
}

// A large font that kerns pairs.
TEST(QtFontsExtentAndAdvances, FollowKerning) {
    const FontRequest request{"Liberation Sans", -40, kRed, false};
    QtFonts both;
    QtFonts alone;
    EXPECT_LT(alone.advance64(request, "AV"),
              alone.advance64(request, "A") + alone.advance64(request, "V"))
        << "the font kerns no pair here, so the case shows nothing";
    for (const std::string text : {"AV", "To To", "AVAVAVAV", "LT.A", "7.1"}) {
        SCOPED_TRACE(text);
        std::vector<std::size_t> lengths;
        for (std::size_t n = 0; n <= text.size(); ++n) lengths.push_back(n);
        std::vector<int> widths(lengths.size());
        EXPECT_EQ(both.extentAndAdvances64(request, text, lengths, widths),
                  alone.extent(request, text));
        for (std::size_t i = 0; i < lengths.size(); ++i)
            EXPECT_EQ(widths[i], alone.advance64(request, text.substr(0, lengths[i]))) << i;
    }
}

}  // namespace
}  // namespace qm
