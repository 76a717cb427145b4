#pragma once

#include <variant>
#include <vector>

#include "widget/form1.h"

namespace qm {

// The stored form description of TForm1: every setting, in creation order, with the handlers
// bound by member pointer. Each table is as long as its rows, so that no row can be missing.
using NotifyHandler = void (TForm1::*)(TObject*);
using MouseHandler = void (TForm1::*)(TObject*, MouseButton, ShiftState, int, int);
using MouseMoveHandler = void (TForm1::*)(TObject*, ShiftState, int, int);

enum class StoredPicture { Skin, About };

struct FormSettings {
    const char* caption;
    Size clientSize;
    Point position;
    Rgb color;
    std::uint8_t alphaBlendValue;
    Rgb transparentColorValue;
    bool screenSnap;
    TPopupMenu TForm1::*popupMenu;
    NotifyHandler onCreate;
};

struct ImageSettings {
    TImage TForm1::*field;
    Rect bounds;
    StoredPicture picture;
    TCursor cursor = TCursor::Default;
    const char* hint = "";
    bool showHint = false;
    MouseHandler onMouseDown = nullptr;
    MouseMoveHandler onMouseMove = nullptr;
    MouseHandler onMouseUp = nullptr;
    NotifyHandler onDblClick = nullptr;
    NotifyHandler onClick = nullptr;
};

struct LabelSettings {
    TLabel TForm1::*field;
    Rect bounds;
    const char* caption;
    FontRequest font;
    // Read out by screen readers, in the order of the description.
    bool readable = false;
};

struct ProgressBarSettings {
    TProgressBar TForm1::*field;
    Rect bounds;
    bool smooth;
    bool showHint;
    MouseMoveHandler onMouseMove;
    // What screen readers call the bar.
    const char* accessibleName;
};

struct ManifestSettings {
    TXPManifest TForm1::*field;
};

struct TimerSettings {
    TTimer TForm1::*field;
    unsigned interval;
    bool enabled;
    NotifyHandler onTimer;
};

struct MenuItemSettings {
    TMenuItem TForm1::*field;
    const char* caption;
    int shortCut;
    bool isDefault;
    NotifyHandler onClick;
};

struct PopupMenuSettings {
    TPopupMenu TForm1::*field;
    std::vector<MenuItemSettings> items;
};

using ComponentSettings = std::variant<ImageSettings, LabelSettings, ProgressBarSettings,
                                       ManifestSettings, TimerSettings, PopupMenuSettings>;

struct Form1Description {
    FormSettings form;
    std::vector<ComponentSettings> components;
};

const Form1Description& form1Description();

// Builds the form's components from the description, in its order.
void loadForm1(TForm1& form, const Form1Description& description);

}  // namespace qm
