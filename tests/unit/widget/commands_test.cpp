/*
 * Feeds mouse, key and menu events to the widget on a headless backend and checks which of them
 * close it or open the About box. SetUp runs the start-up fade to its end, so the tests begin at
 * clock 440 with opacity 220. Timer ticks run inside backend.advance(), also when a message-box
 * callback calls it while the box is open. The fades share one opacity and step it by 5 every 10
 * ms: tmr2 raises it, tmr3 lowers it around the About box, and tmr4 lowers it to close. The end of
 * the process arrives as a HeadlessExit exception.
 */
#include <gtest/gtest.h>

#include "widget_fixture.h"

namespace qm {
namespace {

// Client points of the widget: the uncovered skin, a label, the About picture, the frame.
constexpr Point kSkin{200, 120};
constexpr Point kLabel{30, 60};
constexpr Point kAbout{280, 80};
constexpr Point kFrame{3, 3};

class Commands : public WidgetTest {
  public:
    void SetUp() override {
        start();
        // 44 ticks of 10 ms, each adding 5, take the opacity from 0 to 220, where the fade-in
        // stops. A shorter wait would leave tmr2 running and upset the opacities expected below.
        backend.advance(440);  // faded in
        backend.layered.clear();
    }
    void click(Point at, MouseButton button = MouseButton::Left) {
        backend.sink->notify(MouseDown{button, 0, at});
        backend.sink->notify(MouseUp{button, 0, at});
    }
    // A whole plain click comes first; kDouble is set on the second press alone, not on its
    // release.
    void doubleClick(Point at, MouseButton button = MouseButton::Left) {
        click(at, button);
        backend.sink->notify(MouseDown{button, kDouble, at});
        backend.sink->notify(MouseUp{button, 0, at});
    }
    // The index counts the separator too: 0 is Close and 2 is About. The callback must be in place
    // before the ContextMenu event, and it stays installed for later menus in the same test.
    void chooseMenuItem(std::size_t index) {
        backend.onMenu = [index](const HeadlessBackend::MenuCall&) { return index; };
        backend.sink->notify(MouseUp{MouseButton::Right, 0, kSkin});
        backend.sink->notify(ContextMenu{Point{1700, 990}});
    }
};

TEST_F(Commands, TheContextMenuHoldsCloseAsDefaultWithItsShortcutASeparatorAndAbout) {
    backend.sink->notify(ContextMenu{Point{1700, 990}});
    backend.sink->notify(ContextMenu{std::nullopt});
    ASSERT_EQ(backend.menus.size(), 2u);
    const auto& items = backend.menus[0].items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].caption, "&Close");
    EXPECT_EQ(items[0].shortcut, "Ctrl+F4");
    EXPECT_TRUE(items[0].isDefault);
    EXPECT_FALSE(items[0].isSeparator);
    EXPECT_TRUE(items[1].isSeparator);
    EXPECT_EQ(items[1].caption, "");
    EXPECT_EQ(items[2].caption, "&About");
    EXPECT_FALSE(items[2].isDefault);
    EXPECT_EQ(backend.menus[0].at, (Point{1700, 990}));
    // From the keyboard: at the window's top-left corner.
    EXPECT_EQ(backend.menus[1].at, (Point{1572, 877}));
    EXPECT_FALSE(form->tmr4.Enabled());
}

enum class CloseTrigger { MenuItem, Shortcut, DoubleClick };

// Wraps each way of closing in a public method, because fire() is a free function and cannot reach
// protected members of the fixture.
class TwoCloseTriggers
    : public Commands,
      public testing::WithParamInterface<std::tuple<CloseTrigger, CloseTrigger>> {
  public:
    void chooseClose() { chooseMenuItem(0); }
    void pressCtrlF4() { EXPECT_TRUE(backend.sink->keyDown(kVkF4, kCtrl)); }
    void doubleClickSkin() { doubleClick(kSkin); }
};

void fire(TwoCloseTriggers& t, CloseTrigger trigger) {
    switch (trigger) {
        case CloseTrigger::MenuItem:
            t.chooseClose();
            break;
        case CloseTrigger::Shortcut:
            t.pressCtrlF4();
            break;
        case CloseTrigger::DoubleClick:
            t.doubleClickSkin();
            break;
    }
}

// Runs all nine ordered pairs, including the same trigger twice. The second trigger falls halfway
// between two ticks, at 445, so a restarted timer would first tick at 455 and the opacity would
// still be 220 at 450.
TEST_P(TwoCloseTriggers, GiveOneCloseFadeEndingWithStatusOne) {
    const auto [first, second] = GetParam();
    fire(*this, first);
    ASSERT_TRUE(form->tmr4.Enabled());
    backend.advance(5);
    fire(*this, second);
    // The second trigger does not restart the period: the tick still comes 10 ms after the first.
    backend.advance(5);
    EXPECT_EQ(form->AlphaBlendValue(), 215);
    try {
        // Far more time than the fade needs; the exception cuts it short. From 220, 44 steps of 5
        // reach 0, so the exit comes 440 ms after the first trigger.
        backend.advance(1000);
        FAIL() << "the close fade should have ended the process";
    } catch (const HeadlessExit& exit) {
        EXPECT_EQ(exit.status, 1);
        EXPECT_EQ(backend.now(), 440u + 440u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TwoCloseTriggers,
    testing::Combine(testing::Values(CloseTrigger::MenuItem, CloseTrigger::Shortcut,
                                     CloseTrigger::DoubleClick),
                     testing::Values(CloseTrigger::MenuItem, CloseTrigger::Shortcut,
                                     CloseTrigger::DoubleClick)));

// The shortcut needs Ctrl alone: an added Shift or Alt makes keyDown return false. A double-click
// counts only with the left button and on the uncovered skin.
TEST_F(Commands, OtherKeysLabelsAndTheRightButtonDoNotClose) {
    EXPECT_FALSE(backend.sink->keyDown(kVkF4, kCtrl | kShift));
    EXPECT_FALSE(backend.sink->keyDown(kVkF4, kCtrl | kAlt));
    EXPECT_FALSE(backend.sink->keyDown(kVkF4, kAlt));
    doubleClick(kLabel);
    doubleClick(kSkin, MouseButton::Right);
    doubleClick(kFrame);
    EXPECT_FALSE(form->tmr4.Enabled());
}

TEST_F(Commands, AboutFadesOutBehindTheBoxKeepsTheReadoutAndFadesBackIn) {
    std::vector<int> opacityInBox;
    std::string usedInBox;
    // Runs while the box is open. Its 440 ms let the fade-out take all 44 steps to 0, and making
    // all memory available gives a used amount of zero, which proves that the readout still
    // refreshes behind the box.
    backend.onMessageBox = [&](const HeadlessBackend::MessageBoxCall&) {
        memory.availPhys = memory.totalPhys;
        backend.advance(440);
        opacityInBox.push_back(form->AlphaBlendValue());
        usedInBox = form->lbl1.Caption();
    };
    click(kAbout);
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_EQ(backend.messageBoxes[0].text,
              "Author : Quellmark developers. \rhttps://quellmark.example.org");
    EXPECT_EQ(backend.messageBoxes[0].caption, "Quellmark");
    EXPECT_EQ(backend.messageBoxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(opacityInBox, std::vector<int>{0});
    EXPECT_EQ(usedInBox, "Used : .00 MB");
    EXPECT_FALSE(form->tmr3.Enabled());
    // The fade-in starts only once the box is closed. Had it run beside the fade-out, the two
    // would have cancelled out and the opacity in the box would not have been 0.
    EXPECT_TRUE(form->tmr2.Enabled());
    backend.advance(440);
    EXPECT_EQ(form->AlphaBlendValue(), 220);
    EXPECT_FALSE(form->tmr2.Enabled());
}

TEST_F(Commands, TheMenuItemAboutShowsTheSameBox) {
    chooseMenuItem(2);
    EXPECT_EQ(backend.messageBoxes.size(), 1u);
    // No time passes inside the box here, so the fade-out is still under way when the fade-in
    // starts and both timers are on.
    EXPECT_TRUE(form->tmr3.Enabled());
    EXPECT_TRUE(form->tmr2.Enabled());
}

TEST_F(Commands, APressOnTheAboutPictureReleasedOutsideShowsNoBox) {
    backend.sink->notify(MouseDown{MouseButton::Left, 0, kAbout});
    // This point lies to the right of the window, which is 328 px wide. The next release is inside
    // the window but off the picture; neither counts as a click on it.
    backend.sink->notify(MouseUp{MouseButton::Left, 0, Point{400, 80}});
    backend.sink->notify(MouseDown{MouseButton::Left, 0, kAbout});
    backend.sink->notify(MouseUp{MouseButton::Left, 0, kSkin});
    click(kAbout, MouseButton::Right);
    EXPECT_TRUE(backend.messageBoxes.empty());
    EXPECT_FALSE(form->tmr3.Enabled());
}

TEST_F(Commands, DismissingTheBoxHalfWayLeavesBothFadesHovering) {
    // 20 ticks of the fade-out: 220 - 100 = 120.
    backend.onMessageBox = [&](const HeadlessBackend::MessageBoxCall&) { backend.advance(200); };
    click(kAbout);
    EXPECT_EQ(form->AlphaBlendValue(), 120);
    EXPECT_TRUE(form->tmr2.Enabled());
    EXPECT_TRUE(form->tmr3.Enabled());
    backend.advance(1000);
    EXPECT_TRUE(form->tmr2.Enabled());
    EXPECT_TRUE(form->tmr3.Enabled());
    // Each pair of ticks adds 5 and takes 5 away, so neither fade reaches its end value of 220 or
    // 0. The tolerance allows for a reading between the two ticks of a pair.
    EXPECT_NEAR(form->AlphaBlendValue(), 120, 5);
}

TEST_F(Commands, AboutDuringTheCloseFadeCanEndTheProcessWithTheBoxOpen) {
    form->Hide1Click(nullptr);
    backend.advance(10);  // the close fade's first step: 215
    backend.onMessageBox = [&](const HeadlessBackend::MessageBoxCall&) { backend.advance(1000); };
    try {
        click(kAbout);
        FAIL() << "the process should have ended inside the box";
    } catch (const HeadlessExit& exit) {
        // 215 is 43 steps of 5. After 21 pairs of ticks 5 is left, and the first tick of pair 22
        // gives 0, hence 220 ms. That tick has to be the close fade's: if the fade-out landed on 0
        // first, the close fade would wrap to 251 and go on.
        EXPECT_EQ(exit.status, 1);
        // The exception leaves through the open box, which must still be counted as closed on the
        // way out.
        EXPECT_EQ(backend.openBoxes, 0);
        EXPECT_EQ(backend.messageBoxes.size(), 1u);
        // Both fades step down, 10 for each pair of ticks, until a close-fade step gives 0.
        EXPECT_EQ(backend.now(), 450u + 220u);
    }
}

}  // namespace
}  // namespace qm
