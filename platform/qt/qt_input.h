#pragma once

#include <QPointF>
#include <Qt>
#include <optional>

#include "platform/port/geometry.h"
#include "platform/port/input.h"

namespace qm {

std::optional<MouseButton> mouseButtonOf(Qt::MouseButton button);
ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// The pixel under a pointer position; signed, so points left of or above the window stay so.
Point pixelAt(const QPointF& position);

// The Windows virtual-key code of a key as Qt reports it; 0 for a key without one.
int virtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
// The keys that the platform turns into a context-menu request when nothing consumed them.
bool requestsContextMenu(int virtualKey, ShiftState shift);

}  // namespace qm
