/*
 * Builds the window from its stored description, then places it near the bottom right of the
 * primary monitor and restyles the screen's hint font.
 */
#include "widget/form1.h"

#include "resources/drawn_pictures.h"
#include "resources/resources.h"
#include "widget/form1_description.h"

namespace qm {

// aboutPicture is made from skinPicture, which must therefore stay declared first in the class.
TForm1::TForm1(TApplication& application)
    : TForm(application),
      skinPicture(resources::skinPicture()),
      aboutPicture(resources::aboutPicture(skinPicture)) {
    IconData = resources::iconIco();
    loadForm1(*this, form1Description());
}

void TForm1::FormCreate(TObject*) {
    TScreen& screen = application().Screen();
    const TMonitor primary = screen.PrimaryMonitor();
    setLeft(primary.Left + primary.Width - Width() - 20);
    setTop(primary.Top + primary.Height - Height() - 60);
    FontRequest hint = screen.HintFont();
    hint.color = kRed;
    hint.height = -pointsToPixels(10);
    hint.bold = true;
    screen.setHintFont(hint);
}

}  // namespace qm
