#pragma once

#include <QKeySequence>
#include <QString>
#include <optional>
#include <vector>

#include "platform/port/backend.h"

namespace qm {

// An item's shortcut as its action's own, which QMenu shows in the shortcut column and a screen
// reader reads as the item's accelerator, apart from its name.
QKeySequence menuItemShortcut(const MenuEntry& item);

// Runs the menu at a screen point until it closes; the index of the chosen item, if any. Opened
// from the keyboard, its first item is highlighted at once, as a Windows menu does: a screen
// reader then reads it without a key more.
std::optional<std::size_t> execPopupMenu(const std::vector<MenuEntry>& items, Point screen,
                                         bool fromKeyboard);

}  // namespace qm
