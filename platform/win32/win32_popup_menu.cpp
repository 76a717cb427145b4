/*
 * Builds a popup menu from the entries, runs it until the user chooses or dismisses it, and maps
 * the command back to an index. The menu lives only for that one call.
 */
#include "platform/win32/win32_popup_menu.h"

#include "platform/port/exception.h"
#include "platform/win32/win32_utf16.h"

namespace qm::win32 {

namespace {

constexpr UINT kTrackFlags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD |
                             TPM_HORPOSANIMATION | TPM_HORNEGANIMATION | TPM_VERPOSANIMATION |
                             TPM_VERNEGANIMATION;

// Command 0 means "nothing chosen", so item i has command i + 1.
UINT_PTR commandOf(std::size_t index) {
    return index + 1;
}

// Separators use up an index but get no command: for Open, separator, Exit the commands are 1 and
// 3, and 3 comes back as index 2.
void fillMenu(HMENU menu, const std::vector<MenuEntry>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuEntry& item = items[i];
        if (item.isSeparator) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        AppendMenuW(menu, MF_STRING, commandOf(i), menuItemText(item).c_str());
        // FALSE makes the number a command, not a position.
        if (item.isDefault) SetMenuDefaultItem(menu, static_cast<UINT>(commandOf(i)), FALSE);
    }
}

}  // namespace

std::wstring menuItemText(const MenuEntry& item) {
    std::wstring text = toUtf16(item.caption);
    if (!item.shortcut.empty()) text += L'\t' + toUtf16(item.shortcut);
    return text;
}

std::optional<std::size_t> trackPopupMenu(HWND owner, const std::vector<MenuEntry>& items,
                                          Point screen) {
    HMENU menu = CreatePopupMenu();
    if (!menu) throw Exception("Cannot create the popup menu");
    fillMenu(menu, items);
    // TPM_RETURNCMD makes the result the chosen command instead of a BOOL, with no WM_COMMAND sent
    // to the owner.
    const BOOL command = TrackPopupMenu(menu, kTrackFlags, screen.x, screen.y, 0, owner, nullptr);
    DestroyMenu(menu);
    // Zero covers both a dismissed menu and a failure to show it.
    if (command <= 0) return std::nullopt;
    return static_cast<std::size_t>(command) - 1;
}

}  // namespace qm::win32
