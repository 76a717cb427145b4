#pragma once

#include "platform/bitmap.h"

// The skin and the About picture as the form shows them: the committed pictures, able to draw
// themselves afresh for a display scale with the artwork code that made them.
namespace qm::resources {

Bitmap skinPicture();
Bitmap aboutPicture();

}  // namespace qm::resources
