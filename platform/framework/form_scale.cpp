#include "platform/framework/form.h"

namespace qm {

// Left and Top are in the new scale's pixels from here on. Every picture is drawn again for the
// new scale.
void TForm::displayScaleChanged(DisplayScale, Point topLeft) {
    ++scaleChanges_;
    backend().moveWindow(placement_.scaleChanged(topLeft));
    invalidate({0, 0, Width(), Height()});
}

}  // namespace qm
