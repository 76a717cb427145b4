#pragma once

#include "platform/port/bitmap.h"

// The skin and the About picture as the form shows them: the committed pictures, able to draw
// themselves afresh for a display scale with the artwork code that made them.
namespace qm::resources {

Bitmap skinPicture();
// The About picture cuts its region out of `skin`'s drawing for the same scale, which the skin
// keeps, so a new scale draws the skin once for both.
Bitmap aboutPicture(const Bitmap& skin);

}  // namespace qm::resources
