/*
 * Checks the arithmetic of the three fades: the opacity is an eight-bit value that moves by 5 per
 * tick and wraps, and a fade stops only when its own step lands exactly on its end value, 220 for
 * tmr2 and 0 for tmr3 and tmr4. Some tests let the backend's clock run the ticks; others call the
 * timer handlers directly to fix the order in which two fades step. The opacities applied to the
 * window are read back through alphas() and compared with the sequence steps() computes.
 */
#include <gtest/gtest.h>

#include "widget_fixture.h"

namespace qm {
namespace {

// More ticks than any fade takes (256 at the most): a fade that never stops fails, not hangs.
constexpr int kTickLimit = 1000;

// Gives the opacities after ticks 1 to count, without the starting value. The second modulo is
// needed because % keeps the sign of a negative number: from 0 with step -5, -5 % 256 is -5, and
// adding 256 gives 251.
std::vector<int> steps(int from, int step, int count) {
    std::vector<int> values;
    for (int i = 1; i <= count; ++i) values.push_back(((from + step * i) % 256 + 256) % 256);
    return values;
}

TEST_F(WidgetTest, StartUpFadeInRisesByFiveEveryTenMillisecondsAndStaysAt220) {
    start();
    // Drops whatever start() recorded, so that the list holds the fade's own steps and nothing
    // else.
    backend.layered.clear();
    backend.advance(430);
    EXPECT_EQ(alphas(), steps(0, 5, 43));
    // 43 steps give 215, one short of the end value, so the timer must still be on.
    EXPECT_TRUE(form->tmr2.running());
    backend.advance(10);
    EXPECT_EQ(alphas(), steps(0, 5, 44));
    EXPECT_FALSE(form->tmr2.running());
    backend.advance(1000);
    EXPECT_EQ(alphas().size(), 44u);
    EXPECT_EQ(form->AlphaBlendValue(), 220);
}

TEST_F(WidgetTest, LayeringIsReappliedOnEveryChangeWithKeyAndNeverForAnEqualValue) {
    start();
    backend.layered.clear();
    // The opacity is already 0 after start(), so this changes nothing and must not reach the
    // backend.
    form->setAlphaBlendValue(0);
    EXPECT_TRUE(backend.layered.empty());
    form->setAlphaBlendValue(17);
    form->setAlphaBlendValue(17);
    ASSERT_EQ(backend.layered.size(), 1u);
    EXPECT_EQ(backend.layered[0].key, (Rgb{255, 0, 255}));
    EXPECT_EQ(backend.layered[0].alpha, 17);
}

// One fade running alone. ticksToEnd is the smallest n for which from + step * n equals end modulo
// 256: from 3 upwards, 3 + 5 * 197 = 988 = 3 * 256 + 220.
struct SoloFadeCase {
    const char* what;
    int timer;  // 2 fade-in, 3 fade-out
    int from;
    int step;
    int ticksToEnd;
    int end;
    friend void PrintTo(const SoloFadeCase& c, std::ostream* os) { *os << c.what; }
};

class SoloFade : public WidgetTest, public testing::WithParamInterface<SoloFadeCase> {};

TEST_P(SoloFade, StepsInEightBitsAndStopsOnlyOnItsOwnEndValue) {
    const SoloFadeCase& c = GetParam();
    start();
    // The start-up fade would otherwise share the opacity with the fade under test.
    stopAllFades();
    setOpacity(static_cast<std::uint8_t>(c.from));
    TTimer& timer = c.timer == 2 ? form->tmr2 : form->tmr3;
    timer.setEnabled(true);
    for (int i = 0; i < c.ticksToEnd; ++i) {
        // Checked before every tick, so a fade that stops at a wrap, or on the other fade's end
        // value, fails here with its tick number.
        ASSERT_TRUE(timer.Enabled()) << "stopped early at tick " << i;
        c.timer == 2 ? form->tmr2Timer(&timer) : form->tmr3Timer(&timer);
    }
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(alphas(), steps(c.from, c.step, c.ticksToEnd));
    EXPECT_EQ(form->AlphaBlendValue(), c.end);
}

INSTANTIATE_TEST_SUITE_P(Fades, SoloFade,
                         testing::Values(SoloFadeCase{"fade-in from 0", 2, 0, 5, 44, 220},
                                         SoloFadeCase{"fade-in from 220 wraps five times", 2, 220,
                                                      5, 256, 220},
                                         SoloFadeCase{"fade-in from 3 wraps", 2, 3, 5, 197, 220},
                                         SoloFadeCase{"fade-out from 220", 3, 220, -5, 44, 0},
                                         SoloFadeCase{"fade-out from 0 wraps", 3, 0, -5, 256, 0},
                                         SoloFadeCase{"fade-out from 3 wraps", 3, 3, -5, 103, 0}));

TEST_F(WidgetTest, FadeInFrom220PassesTheWrapsInOrder) {
    start();
    stopAllFades();
    setOpacity(220);
    form->tmr2.setEnabled(true);
    std::vector<int> seen;
    // 5 and 256 have no common factor, so the steps visit all 256 values before 220 comes round
    // again.
    while (form->tmr2.Enabled() && static_cast<int>(seen.size()) < kTickLimit) {
        form->tmr2Timer(&form->tmr2);
        seen.push_back(form->AlphaBlendValue());
    }
    ASSERT_EQ(seen.size(), 256u);
    EXPECT_EQ(seen.front(), 225);
    // 250 + 5 = 255, 255 + 5 = 4, ..., 251 + 5 = 0: five wraps before landing on 220.
    std::vector<std::pair<int, int>> wraps;
    // A step raises the value unless it wraps, so each fall in the list marks one wrap.
    for (std::size_t i = 1; i < seen.size(); ++i)
        if (seen[i] < seen[i - 1]) wraps.emplace_back(seen[i - 1], seen[i]);
    EXPECT_EQ(wraps,
              (std::vector<std::pair<int, int>>{{255, 4}, {254, 3}, {253, 2}, {252, 1}, {251, 0}}));
}

// The tick that reaches 0 applies that opacity before it ends the process, which is why the list
// read in the catch block has 44 entries, the last of them 0.
TEST_F(WidgetTest, CloseFadeFrom220EndsTheProcessWithStatusOneOnItsFortyFourthTick) {
    start();
    backend.advance(440);
    form->tmr4.setEnabled(true);
    backend.layered.clear();
    try {
        backend.advance(430);
        EXPECT_EQ(alphas(), steps(220, -5, 43));
        backend.advance(10);
        FAIL() << "the process should have ended";
    } catch (const HeadlessExit& exit) {
        EXPECT_EQ(exit.status, 1);
        EXPECT_EQ(alphas(), steps(220, -5, 44));
    }
}

// Two fades at once, ticking in a fixed order: "in" and "out" are the fade-in and fade-out,
// "close" the close fade.
TEST_F(WidgetTest, FadeInAndFadeOutTogetherHoverUntilOneLandsOnItsOwnEnd) {
    // From 100 each pair goes to 105 and back to 100. Neither value is 220 or 0, so neither timer
    // turns itself off.
    start();
    stopAllFades();
    setOpacity(100);
    form->tmr2.setEnabled(true);
    form->tmr3.setEnabled(true);
    for (int i = 0; i < 50; ++i) {
        form->tmr2Timer(nullptr);
        form->tmr3Timer(nullptr);
    }
    EXPECT_EQ(alphas(), [] {
        std::vector<int> v;
        for (int i = 0; i < 50; ++i) v.insert(v.end(), {105, 100});
        return v;
    }());
    EXPECT_TRUE(form->tmr2.Enabled());
    EXPECT_TRUE(form->tmr3.Enabled());
}

// With the fade-in gone at 220, nothing offsets the fade-out any more, and it needs the full 44
// ticks to reach 0.
TEST_F(WidgetTest, FadeInEndingFirstLeavesTheFadeOutToTakeTheWidgetToZero) {
    start();
    stopAllFades();
    setOpacity(215);
    form->tmr2.setEnabled(true);
    form->tmr3.setEnabled(true);
    form->tmr2Timer(nullptr);  // 220: the fade-in ends
    EXPECT_FALSE(form->tmr2.Enabled());
    int ticks = 0;
    while (form->tmr3.Enabled() && ticks < kTickLimit) {
        form->tmr3Timer(nullptr);
        ++ticks;
    }
    EXPECT_EQ(ticks, 44);
    EXPECT_EQ(form->AlphaBlendValue(), 0);
}

// The close fade looks at the result of its own step, so a 0 left by the fade-out does not end the
// process. Its next step wraps to 251, and it must go through all 256 values.
TEST_F(WidgetTest, FadeOutEndingFirstMakesTheCloseFadeWrapAndRunTwoHundredFiftySixSteps) {
    start();
    stopAllFades();
    setOpacity(10);
    form->tmr3.setEnabled(true);
    form->tmr4.setEnabled(true);
    form->tmr4Timer(nullptr);  // 5
    form->tmr3Timer(nullptr);  // 0: the fade-out ends
    EXPECT_FALSE(form->tmr3.Enabled());
    backend.layered.clear();
    int steps = 0;
    try {
        while (steps < kTickLimit) {
            form->tmr4Timer(nullptr);
            ++steps;
        }
        ADD_FAILURE() << "the close fade did not end the process";
    } catch (const HeadlessExit& exit) {
        // The tick that throws never reaches the increment in the loop, so it is counted here: 255
        // + 1 = 256.
        ++steps;
        EXPECT_EQ(exit.status, 1);
    }
    EXPECT_EQ(steps, 256);
    EXPECT_EQ(backend.layered.front().alpha, 251);
}

// The same start as the test above with the order reversed: the fade-out gives 5, the close fade
// itself lands on 0, and the process ends at once.
TEST_F(WidgetTest, CloseFadeEndsTheProcessWhenItsOwnStepReachesZeroDuringAFadeOut) {
    start();
    stopAllFades();
    setOpacity(10);
    form->tmr3.setEnabled(true);
    form->tmr4.setEnabled(true);
    form->tmr3Timer(nullptr);  // 5
    EXPECT_THROW(form->tmr4Timer(nullptr), HeadlessExit);
}

}  // namespace
}  // namespace qm
