/*
 * Steps the window's opacity on timer ticks: one timer in, one out, one out and then exit.
 */
#include "widget/form1.h"

namespace qm {
namespace {

// The end tests are for equality, so the step must divide 220: 0 reaches it in 44 ticks.
constexpr std::uint8_t kFadeStep = 5;
constexpr std::uint8_t kFadedIn = 220;

}  // namespace

void TForm1::tmr2Timer(TObject*) {
    setAlphaBlendValue(static_cast<std::uint8_t>(AlphaBlendValue() + kFadeStep));
    if (AlphaBlendValue() == kFadedIn) tmr2.setEnabled(false);
}

void TForm1::tmr3Timer(TObject*) {
    setAlphaBlendValue(static_cast<std::uint8_t>(AlphaBlendValue() - kFadeStep));
    if (AlphaBlendValue() == 0) tmr3.setEnabled(false);
}

void TForm1::tmr4Timer(TObject*) {
    setAlphaBlendValue(static_cast<std::uint8_t>(AlphaBlendValue() - kFadeStep));
    if (AlphaBlendValue() == 0) application().ExitProcess(1);
}

}  // namespace qm
