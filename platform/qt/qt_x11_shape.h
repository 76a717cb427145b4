#pragma once

#include <QRegion>
#include <QWidget>

namespace qm {

// Sets the X window's shape to `deviceRegion`, in the window's device pixels, as fine as the
// pictures are drawn: Qt's own mask is in logical pixels. False where there is no X window.
bool setDeviceShape(QWidget& window, const QRegion& deviceRegion);

}  // namespace qm
