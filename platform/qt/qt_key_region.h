#pragma once

#include <QImage>
#include <QRegion>

#include "platform/port/geometry.h"

namespace qm {

// The pixels of `content` that are not exactly `key`: the part of a colour-keyed window that is
// seen and hit.
QRegion regionWithout(const QImage& content, Rgb key);

}  // namespace qm
