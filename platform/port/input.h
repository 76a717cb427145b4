#pragma once

#include <cstdint>

namespace qm {

enum class MouseButton { Left, Right, Middle };

// Modifier and button state of an input event.
using ShiftState = std::uint8_t;
inline constexpr ShiftState kShift = 1;
inline constexpr ShiftState kAlt = 2;
inline constexpr ShiftState kCtrl = 4;
inline constexpr ShiftState kLeftButton = 8;
inline constexpr ShiftState kRightButton = 16;
inline constexpr ShiftState kMiddleButton = 32;
// Set on the press that the platform reports as the second press of a double-click.
inline constexpr ShiftState kDouble = 64;

// Virtual key codes, with the values the Windows platform gives them.
inline constexpr int kVkF4 = 0x73;
inline constexpr int kVkF10 = 0x79;
inline constexpr int kVkApps = 0x5D;

// Shortcut values: key code plus these flags.
inline constexpr int kScShift = 0x2000;
inline constexpr int kScCtrl = 0x4000;
inline constexpr int kScAlt = 0x8000;

inline int shortcutOf(int virtualKey, ShiftState shift) {
    return virtualKey + ((shift & kShift) ? kScShift : 0) + ((shift & kCtrl) ? kScCtrl : 0) +
           ((shift & kAlt) ? kScAlt : 0);
}

}  // namespace qm
