#pragma once

#include "platform/port/backend.h"

namespace qm {

// The program entry: sets the title, builds the window and runs the message loop.
int runProject2(Backend& backend);

}  // namespace qm
