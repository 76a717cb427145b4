/*
 * Turns clicks and menu choices into fades by enabling the timers that carry them out.
 */
#include "widget/about_text.h"
#include "widget/form1.h"

namespace qm {

void TForm1::Hide1Click(TObject*) {
    tmr4.setEnabled(true);
}

void TForm1::img2Click(TObject*) {
    tmr3.setEnabled(true);
    backend().messageBox(aboutText(), "Quellmark", MessageIcon::Information);
    tmr2.setEnabled(true);
}

void TForm1::About1Click(TObject*) {
    img2Click(&About1);
}

// A double-click on the background closes the widget too.
void TForm1::img1DblClick(TObject*) {
    Hide1Click(&img2);
}

}  // namespace qm
