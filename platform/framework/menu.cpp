/*
 * Builds a popup menu's entries from its items and runs the command of the item chosen, by mouse
 * or by shortcut. Opening the menu first gives captions their access keys and turns shortcut
 * values into text, then waits for the backend's answer, an index into the same list. The owner
 * must be set before the menu opens; matching a shortcut does not need it.
 */
#include "platform/framework/menu.h"

#include "platform/framework/form.h"
#include "platform/port/input.h"

namespace qm {

namespace {

std::string keyName(int key) {
    // Appended rather than "F" + text: GCC 12 warns (-Wrestrict) about the inlined insert of the
    // latter in optimised builds.
    if (key >= 0x70 && key <= 0x87) return std::string("F").append(std::to_string(key - 0x70 + 1));
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, char(key));
    return {};
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isAccessCandidate(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The character after a single '&', if the caption names one.
char accessKeyOf(const std::string& caption) {
    // A trailing '&' names no key, and a doubled one is skipped as a pair: "A&&B&c" gives 'C'.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return upper(caption[i + 1]);
        ++i;
    }
    return 0;
}

}  // namespace

std::vector<std::string> captionsWithAccessKeys(const std::vector<std::string>& captions) {
    // Keys named in the captions are collected first, so an earlier item cannot take a later
    // one's: "Open" before "&Options" becomes "O&pen".
    std::string used;
    for (const std::string& caption : captions)
        if (const char key = accessKeyOf(caption)) used += key;
    std::vector<std::string> result = captions;
    for (std::string& caption : result) {
        if (caption == "-" || accessKeyOf(caption)) continue;
        // A caption whose letters and digits are all in use stays as it is.
        for (std::size_t i = 0; i < caption.size(); ++i) {
            const char c = caption[i];
            if (!isAccessCandidate(c) || used.find(upper(c)) != std::string::npos) continue;
            used += upper(c);
            caption.insert(i, 1, '&');
            break;
        }
    }
    return result;
}

// The low byte is the key and the higher bits are modifiers: in 0x4073, 0x73 - 0x70 + 1 gives F4.
std::string shortCutToText(int shortCut) {
    const std::string key = keyName(shortCut & 0xFF);
    if (key.empty()) return {};
    std::string text;
    if (shortCut & kScShift) text += "Shift+";
    if (shortCut & kScCtrl) text += "Ctrl+";
    if (shortCut & kScAlt) text += "Alt+";
    return text + key;
}

void TPopupMenu::Popup(Point screen) {
    std::vector<std::string> captions;
    for (const TMenuItem* item : items_) captions.push_back(item->Caption);
    captions = captionsWithAccessKeys(captions);
    std::vector<MenuEntry> entries;
    entries.reserve(items_.size());
    // Separators get an entry too, which keeps the chosen index valid for items_.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const TMenuItem& item = *items_[i];
        if (item.isSeparator())
            entries.push_back({"", "", false, true});
        else
            entries.push_back({captions[i], shortCutToText(item.ShortCut), item.Default});
    }
    const auto chosen = owner_->backend().trackPopupMenu(entries, screen);
    if (chosen && *chosen < items_.size()) {
        TMenuItem* item = items_[*chosen];
        if (!item->isSeparator()) item->OnClick(item);
    }
}

bool TPopupMenu::IsShortCut(int virtualKey, ShiftState shift) {
    const int value = shortcutOf(virtualKey, shift);
    for (TMenuItem* item : items_) {
        // Zero means no shortcut and must not match; of two equal shortcuts the item added first
        // runs.
        if (item->ShortCut != 0 && item->ShortCut == value) {
            item->OnClick(item);
            return true;
        }
    }
    return false;
}

}  // namespace qm
