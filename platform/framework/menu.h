#pragma once

#include <string>
#include <vector>

#include "platform/framework/component.h"
#include "platform/port/geometry.h"

namespace qm {

class TForm;

class TMenuItem : public TComponent {
  public:
    std::string Caption;
    int ShortCut = 0;
    bool Default = false;
    TNotifyEvent OnClick;

    // The form description's "-": the menu shows a line, never a command.
    bool isSeparator() const { return Caption == "-"; }
};

// The captions as the menu shows them: an item without an access key gets the first letter or
// digit of its caption that no other item uses.
std::vector<std::string> captionsWithAccessKeys(const std::vector<std::string>& captions);

// "Ctrl+F4" for 0x4073; empty for no shortcut.
std::string shortCutToText(int shortCut);

class TPopupMenu : public TComponent {
  public:
    void setOwner(TForm* owner) { owner_ = owner; }
    void add(TMenuItem* item) { items_.push_back(item); }
    bool AutoPopup = true;

    // Opens the menu at a screen point and runs the chosen item's command once it has closed.
    void Popup(Point screen);
    // Runs the item whose shortcut is exactly this key and modifier combination.
    bool IsShortCut(int virtualKey, ShiftState shift);

  private:
    TForm* owner_ = nullptr;
    std::vector<TMenuItem*> items_;
};

}  // namespace qm
