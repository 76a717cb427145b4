#include <optional>

#include "widget/form1.h"

namespace qm {

// A sample equal to the one shown would rewrite every figure with equal values, which changes
// nothing on the panel: the tick ends there, and the platform hears that the ticks after it need
// not run until the status moves. Otherwise only the texts whose figures moved are formatted
// again.
void TForm1::tmr1Timer(TObject*) {
    const MemoryStatus sample = backend().memoryStatus();
    const std::string& separator = application().DecimalSeparator();
    const MemoryStatus* shown = shown_.shownWith(separator);
    if (shown != nullptr && *shown == sample) {
        backend().memoryStatusUnchanged(sample);
        return;
    }
    const std::optional<MemoryStatus> previous =
        shown != nullptr ? std::optional<MemoryStatus>(*shown) : std::nullopt;
    shown_.forget();
    if (previous) {
        updateReadout(*previous, sample, separator, readout_);
    } else {
        computeReadout(sample, separator, readout_);
    }
    lbl1.setCaption(readout_.used);
    lbl3.setCaption(readout_.total);
    pb1.setMax(readout_.barMax);
    pb1.setPosition(readout_.barPosition);
    lbl2.setCaption(readout_.percent);
    lbl4.setCaption(readout_.pageFile);
    shown_.remember(sample, separator);
}

void TForm1::pb1MouseMove(TObject*, ShiftState, int, int) {
    pb1.setHint(lbl2.Caption());
}

}  // namespace qm
