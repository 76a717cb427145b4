#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "platform/geometry.h"

namespace qm {

// The pixels of `content` that are not exactly `key`: the part of a colour-keyed window that is
// seen and hit.
QRegion regionWithout(const QImage& content, Rgb key);

// Sets the X window's shape to `deviceRegion`, in the window's device pixels, as fine as the
// pictures are drawn: Qt's own mask is in logical pixels. False where there is no X window.
bool setDeviceShape(QWidget& window, const QRegion& deviceRegion);

}  // namespace qm
