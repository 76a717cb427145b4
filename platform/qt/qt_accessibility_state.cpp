/*
 * Takes Qt's current answer once, then follows changes as an observer until destruction.
 */
#include "platform/qt/qt_accessibility_state.h"

namespace qm {

QtAccessibilityState::QtAccessibilityState() : active_(QAccessible::isActive()) {
    QAccessible::installActivationObserver(this);
}

QtAccessibilityState::~QtAccessibilityState() {
    // Qt keeps a pointer to this object, which must not outlive it.
    QAccessible::removeActivationObserver(this);
}

}  // namespace qm
