/*
 * Checks how shortcut values turn into text, how menu captions get their access keys, and how a
 * popup menu answers a key press. The menu tests share a fixture whose close item counts its
 * clicks. A match is therefore judged twice, by what the menu returns and by whether the handler
 * ran.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/framework/application.h"
#include "platform/headless/headless_backend.h"
#include "platform/port/input.h"
#include "platform/framework/menu.h"

namespace qm {
namespace {

TEST(ShortCutText, NamesTheModifiersAndTheKey) {
    // 16499 is 0x4073: the 0x4000 bit reads as Ctrl and the low byte 0x73 as F4.
    EXPECT_EQ(shortCutToText(16499), "Ctrl+F4");
    EXPECT_EQ(shortCutToText(kScShift | kScCtrl | 'A'), "Shift+Ctrl+A");
    EXPECT_EQ(shortCutToText(kScAlt | 0x7B), "Alt+F12");
    EXPECT_EQ(shortCutToText(0), "");
}

TEST(AccessKeys, ItemsWithoutOneGetTheFirstCharacterNoOtherItemUses) {
    EXPECT_EQ(captionsWithAccessKeys({"&Close", "-", "About"}),
              (std::vector<std::string>{"&Close", "-", "&About"}));
    EXPECT_EQ(captionsWithAccessKeys({"Copy", "&Close", "Cut"}),
              (std::vector<std::string>{"C&opy", "&Close", "C&ut"}));
    EXPECT_EQ(captionsWithAccessKeys({"Fish && chips", "&Fold"}),
              (std::vector<std::string>{"F&ish && chips", "&Fold"}));
    // Letters compare without case: the first item takes A, which leaves the second no free
    // character, so it stays unmarked.
    EXPECT_EQ(captionsWithAccessKeys({"A", "a", "1"}), (std::vector<std::string>{"&A", "a", "&1"}));
}

class MenuShortcut : public testing::Test {
  protected:
    void SetUp() override {
        close.ShortCut = 16499;
        close.OnClick.bind(this, &MenuShortcut::onClose);
        // Moved in from a string of its own: GCC 12 at -O3 takes a literal assigned into a
        // string's buffer for an overlapping copy.
        separator.Caption = std::string("-");
        menu.add(&close);
        menu.add(&separator);
    }
    void onClose(TObject*) { ++closes; }

    TMenuItem close;
    TMenuItem separator;
    TPopupMenu menu;
    int closes = 0;
};

TEST_F(MenuShortcut, OnlyTheExactCombinationRunsTheItem) {
    struct Case {
        int key;
        ShiftState shift;
        bool runs;
    };
    const Case cases[] = {
        {kVkF4, kCtrl, true},
        {kVkF4, kCtrl | kLeftButton, true},
        {kVkF4, kCtrl | kShift, false},
        {kVkF4, kCtrl | kAlt, false},
        {kVkF4, 0, false},
        {kVkF4, kAlt, false},
        {0x72, kCtrl, false},
    };
    for (const Case& c : cases) {
        const int before = closes;
        // IsShortCut also runs the matching item, so the count is taken before the call. A held
        // mouse button does not spoil a match; an extra Shift or Alt does.
        EXPECT_EQ(menu.IsShortCut(c.key, c.shift), c.runs) << c.key << " " << int(c.shift);
        EXPECT_EQ(closes - before, c.runs ? 1 : 0);
    }
}

}  // namespace
}  // namespace qm
