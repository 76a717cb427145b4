/*
 * Checks how Qt's key codes, modifiers, buttons and pointer positions turn into the Windows-style
 * values used by the rest of the program. Each function is called directly with constants, so no
 * window or event is needed.
 */
#include "platform/qt/qt_input.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int virtualKey;
};

// An expected 0 means the key has no virtual key code here, as with the typed plus and exclamation
// mark. The keypad modifier selects a different code for the same Qt key: 5 is '5' on the main row
// but 0x65 on the keypad.
TEST(QtInput, KeysTakeTheirWindowsVirtualKeyCodes) {
    const KeyCase cases[] = {
        {Qt::Key_F1, Qt::NoModifier, 0x70},         {Qt::Key_F4, Qt::ControlModifier, kVkF4},
        {Qt::Key_F10, Qt::ShiftModifier, kVkF10},   {Qt::Key_F12, Qt::NoModifier, 0x7B},
        {Qt::Key_A, Qt::NoModifier, 'A'},           {Qt::Key_Z, Qt::ShiftModifier, 'Z'},
        {Qt::Key_0, Qt::NoModifier, '0'},           {Qt::Key_9, Qt::NoModifier, '9'},
        {Qt::Key_5, Qt::KeypadModifier, 0x65},      {Qt::Key_Plus, Qt::KeypadModifier, 0x6B},
        {Qt::Key_Menu, Qt::NoModifier, kVkApps},    {Qt::Key_Escape, Qt::NoModifier, 0x1B},
        {Qt::Key_Return, Qt::NoModifier, 0x0D},     {Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0x09}, {Qt::Key_Left, Qt::NoModifier, 0x25},
        {Qt::Key_Delete, Qt::NoModifier, 0x2E},     {Qt::Key_Control, Qt::NoModifier, 0x11},
        {Qt::Key_Plus, Qt::NoModifier, 0},          {Qt::Key_Exclam, Qt::ShiftModifier, 0},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(virtualKeyOf(c.qtKey, c.modifiers), c.virtualKey) << std::hex << c.qtKey;
}

TEST(QtInput, ShiftStateCarriesModifiersAndHeldButtons) {
    EXPECT_EQ(shiftStateOf(Qt::NoModifier, Qt::NoButton), 0);
    EXPECT_EQ(shiftStateOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, Qt::NoButton),
              kShift | kCtrl | kAlt);
    // Keypad and Meta have no bit of their own and must not leak into the state.
    EXPECT_EQ(shiftStateOf(Qt::KeypadModifier | Qt::MetaModifier, Qt::NoButton), 0);
    EXPECT_EQ(shiftStateOf(Qt::NoModifier, Qt::LeftButton | Qt::RightButton | Qt::MiddleButton),
              kLeftButton | kRightButton | kMiddleButton);
}

TEST(QtInput, OnlyTheMenuKeyAndShiftF10AskForTheContextMenu) {
    EXPECT_TRUE(requestsContextMenu(kVkApps, 0));
    EXPECT_TRUE(requestsContextMenu(kVkF10, kShift));
    // A held mouse button does not matter, but an extra Ctrl, as tested below, makes it a
    // different shortcut.
    EXPECT_TRUE(requestsContextMenu(kVkF10, kShift | kLeftButton));
    EXPECT_FALSE(requestsContextMenu(kVkF10, 0));
    EXPECT_FALSE(requestsContextMenu(kVkF10, kShift | kCtrl));
    EXPECT_FALSE(requestsContextMenu(kVkF4, kShift));
}

TEST(QtInput, PointerPositionsLeftOfTheWindowStayNegative) {
    // Rounding goes down, not toward zero: -0.5 must become -1, because 0 would count as inside
    // the window.
    EXPECT_EQ(pixelAt({-0.5, -3.0}), (Point{-1, -3}));
    EXPECT_EQ(pixelAt({10.75, 0.25}), (Point{10, 0}));
}

}  // namespace
}  // namespace qm
