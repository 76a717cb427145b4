#pragma once

#include "platform/framework/events.h"

namespace qm {

// Anything the form description creates: the window, its controls, timers and menus.
class TComponent : public TObject {};

}  // namespace qm
