/*
 * Translates Qt mouse and keyboard events into the port's own buttons, shift states, pixels and
 * Windows virtual-key codes. The functions keep no state and can be called in any order. Key codes
 * come from arithmetic on contiguous ranges first and from two small tables after that;
 * requestsContextMenu then works on the translated code and shift state, not on Qt's values.
 */
#include "platform/qt/qt_input.h"

#include <cmath>

namespace qm {

namespace {

struct KeyPair {
    int qt;
    int vk;
};

// Keys whose code does not follow from a range; the values are the Windows ones.
constexpr KeyPair kNamedKeys[] = {
    {Qt::Key_Backspace, 0x08},  {Qt::Key_Tab, 0x09},      {Qt::Key_Backtab, 0x09},
    {Qt::Key_Clear, 0x0C},      {Qt::Key_Return, 0x0D},   {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, 0x10},      {Qt::Key_Control, 0x11},  {Qt::Key_Alt, 0x12},
    {Qt::Key_Pause, 0x13},      {Qt::Key_CapsLock, 0x14}, {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},      {Qt::Key_PageUp, 0x21},   {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},        {Qt::Key_Home, 0x24},     {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},         {Qt::Key_Right, 0x27},    {Qt::Key_Down, 0x28},
    {Qt::Key_Print, 0x2C},      {Qt::Key_Insert, 0x2D},   {Qt::Key_Delete, 0x2E},
    {Qt::Key_Help, 0x2F},       {Qt::Key_Super_L, 0x5B},  {Qt::Key_Super_R, 0x5C},
    {Qt::Key_Meta, 0x5B},       {Qt::Key_Menu, kVkApps},  {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},
};

// Keypad keys that Qt reports as the characters they type.
constexpr KeyPair kKeypadKeys[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},  {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},   {Qt::Key_Comma, 0x6E}, {Qt::Key_Slash, 0x6F},
};

// Zero can mean "not found" because no table entry has the code 0.
int lookUp(const auto& table, int qtKey) {
    for (const KeyPair& pair : table)
        if (pair.qt == qtKey) return pair.vk;
    return 0;
}

}  // namespace

std::optional<MouseButton> mouseButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    ShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= kShift;
    if (modifiers & Qt::ControlModifier) shift |= kCtrl;
    if (modifiers & Qt::AltModifier) shift |= kAlt;
    if (buttons & Qt::LeftButton) shift |= kLeftButton;
    if (buttons & Qt::RightButton) shift |= kRightButton;
    if (buttons & Qt::MiddleButton) shift |= kMiddleButton;
    return shift;
}

// Floor rather than a plain cast, which rounds towards zero: x = -0.5 gives pixel -1, where a cast
// would give 0, inside the window.
Point pixelAt(const QPointF& position) {
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

// The keypad modifier picks between codes for the same Qt key: Key_5 gives 0x65 with it and 0x35
// without.
int virtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? 0x60 + (qtKey - Qt::Key_0) : '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
    // A keypad key missing from the keypad table, such as Enter or an arrow, falls through to the
    // named keys. Without the modifier, Key_Plus is in neither range nor named table and gives 0.
    if (keypad)
        if (const int vk = lookUp(kKeypadKeys, qtKey)) return vk;
    return lookUp(kNamedKeys, qtKey);
}

bool requestsContextMenu(int virtualKey, ShiftState shift) {
    // Mouse buttons held down are masked out, so they don't affect the match. F10 needs Shift
    // alone: Ctrl+Shift+F10 is refused, while the Apps key counts with any modifiers.
    const ShiftState modifiers = shift & (kShift | kCtrl | kAlt);
    return virtualKey == kVkApps || (virtualKey == kVkF10 && modifiers == kShift);
}

}  // namespace qm
