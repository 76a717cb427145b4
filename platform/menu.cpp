/*
 * Shows a popup menu through the backend and runs the handler of the item picked there or matched
 * by a shortcut key. Popup passes one spec per item in list order, so the index that comes back
 * also indexes items_. A shortcut is a single int whose low byte holds the key code.
 */
#include "platform/menu.h"

#include "platform/form.h"
#include "platform/input.h"

namespace qm {

namespace {

std::string keyName(int key) {
    // Function keys count from 0x70, so 0x73 gives "F4".
    if (key >= 0x70 && key <= 0x87) return "F" + std::to_string(key - 0x70 + 1);
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, char(key));
    return {};
}

}  // namespace

std::string shortCutToText(int shortCut) {
    const std::string key = keyName(shortCut & 0xFF);
    // A key without a name yields no text, not a bare "Ctrl+".
    if (key.empty()) return {};
    std::string text;
    if (shortCut & kScShift) text += "Shift+";
    if (shortCut & kScCtrl) text += "Ctrl+";
    if (shortCut & kScAlt) text += "Alt+";
    return text + key;
}

void TPopupMenu::Popup(Point screen) {
    std::vector<MenuItemSpec> specs;
    specs.reserve(items_.size());
    for (const TMenuItem* item : items_)
        specs.push_back({item->Caption, shortCutToText(item->ShortCut), item->Default});
    const auto chosen = owner_->backend().trackPopupMenu(specs, screen);
    if (chosen && *chosen < items_.size()) {
        TMenuItem* item = items_[*chosen];
        if (!item->isSeparator()) item->OnClick(item);
    }
}

bool TPopupMenu::IsShortCut(int virtualKey, ShiftState shift) {
    const int value = shortcutOf(virtualKey, shift);
    for (TMenuItem* item : items_) {
        // Zero means no shortcut and must not match; the first matching item wins.
        if (item->ShortCut != 0 && item->ShortCut == value) {
            item->OnClick(item);
            return true;
        }
    }
    return false;
}

}  // namespace qm
