#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/port/backend.h"

namespace qm {

// An item's text as QMenu shows it: the shortcut after a tab lands in the shortcut column.
QString menuItemText(const MenuEntry& item);

// Runs the menu at a screen point until it closes; the index of the chosen item, if any.
std::optional<std::size_t> execPopupMenu(const std::vector<MenuEntry>& items, Point screen);

}  // namespace qm
