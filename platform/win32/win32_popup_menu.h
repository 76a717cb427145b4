#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/port/backend.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

// An item's text as the menu shows it: the caption, and the shortcut after a tab so that the
// system right-aligns it.
std::wstring menuItemText(const MenuEntry& item);

// The menu as TrackPopupMenu shows it, left-aligned at the point, either button choosing,
// every slide direction requested; the index of the chosen item, if any.
std::optional<std::size_t> trackPopupMenu(HWND owner, const std::vector<MenuEntry>& items,
                                          Point screen);

}  // namespace qm::win32
