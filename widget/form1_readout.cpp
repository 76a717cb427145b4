#include "widget/form1.h"

namespace qm {

void TForm1::tmr1Timer(TObject*) {
    computeReadout(backend().memoryStatus(), application().DecimalSeparator(), readout_);
    lbl1.setCaption(readout_.used);
    lbl3.setCaption(readout_.total);
    pb1.setMax(readout_.barMax);
    pb1.setPosition(readout_.barPosition);
    lbl2.setCaption(readout_.percent);
    lbl4.setCaption(readout_.pageFile);
}

void TForm1::pb1MouseMove(TObject*, ShiftState, int, int) {
    pb1.setHint(lbl2.Caption());
}

}  // namespace qm
