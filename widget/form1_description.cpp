/*
 * Holds the form's settings as one constant table: the window's own, then a row for each
 * component. Rows name members of TForm1 by member pointer, so the table can be built without a
 * form. loadForm1 applies the rows from first to last, which makes their order the order in which
 * controls are added and labels exposed to screen readers.
 */
#include "widget/form1_description.h"

#include "platform/port/input.h"

namespace qm {
namespace {

// Ctrl+F4, stored as 16499.
constexpr int kCloseShortCut = kScCtrl + kVkF4;

// Omitting the color gives lime; of the four labels that use this, only lbl2 passes its own, red.
FontRequest trebuchet(int height, bool bold, Rgb color = kLime) {
    return {"Trebuchet MS", height, color, bold};
}

// The window starts at alpha 0, and tmr2 is stored enabled to fade it in; tmr3 and tmr4 stay
// disabled until a click or menu handler enables them. The background image comes before the
// controls that lie over it, and its 329 by 145 bounds cover the 328 by 143 client area.
Form1Description makeDescription() {
    return {.form = {.caption = "Quellmark",
                     .clientSize = {328, 143},
                     .position = {276, 274},
                     .color = kBtnFace,
                     .alphaBlendValue = 0,
                     .transparentColorValue = kFuchsia,
                     .screenSnap = true,
                     .popupMenu = &TForm1::pm1,
                     .onCreate = &TForm1::FormCreate},
            .components = {
                ImageSettings{.field = &TForm1::img1,
                              .bounds = {0, 0, 329, 145},
                              .picture = StoredPicture::Skin,
                              .onMouseDown = &TForm1::img1MouseDown,
                              .onMouseMove = &TForm1::img1MouseMove,
                              .onMouseUp = &TForm1::img1MouseUp,
                              .onDblClick = &TForm1::img1DblClick},
                LabelSettings{&TForm1::lbl1, {24, 56, 19, 16}, "lbl1", trebuchet(-11, true), true},
                LabelSettings{
                    &TForm1::lbl2, {264, 24, 39, 18}, "0.00%", trebuchet(-13, true, kRed), true},
                LabelSettings{&TForm1::lbl3, {24, 72, 19, 16}, "lbl3", trebuchet(-11, true), true},
                LabelSettings{&TForm1::lbl4, {24, 88, 16, 16}, "lbl3", trebuchet(-11, false), true},
                LabelSettings{
                    &TForm1::lbl5, {24, 112, 48, 11}, "Quellmark", {"Tahoma", -9, kWhite, false}},
                ImageSettings{.field = &TForm1::img2,
                              .bounds = {256, 56, 65, 57},
                              .picture = StoredPicture::About,
                              .cursor = TCursor::Help,
                              .hint = "About Quellmark",
                              .showHint = true,
                              .onClick = &TForm1::img2Click},
                ProgressBarSettings{.field = &TForm1::pb1,
                                    .bounds = {24, 24, 225, 25},
                                    .smooth = true,
                                    .showHint = true,
                                    .onMouseMove = &TForm1::pb1MouseMove,
                                    .accessibleName = "Physical memory in use"},
                ManifestSettings{&TForm1::manifest1},
                TimerSettings{&TForm1::tmr1, 1, true, &TForm1::tmr1Timer},
                TimerSettings{&TForm1::tmr2, 10, true, &TForm1::tmr2Timer},
                TimerSettings{&TForm1::tmr3, 10, false, &TForm1::tmr3Timer},
                TimerSettings{&TForm1::tmr4, 10, false, &TForm1::tmr4Timer},
                PopupMenuSettings{
                    &TForm1::pm1,
                    {{&TForm1::Hide1, "&Close", kCloseShortCut, true, &TForm1::Hide1Click},
                     {&TForm1::N1, "-", 0, false, nullptr},
                     {&TForm1::About1, "About", 0, false, &TForm1::About1Click}}},
            }};
}

}  // namespace

// The table is built on the first call and kept until the program ends, so callers may hold on to
// the reference.
const Form1Description& form1Description() {
    static const Form1Description description = makeDescription();
    return description;
}

}  // namespace qm
