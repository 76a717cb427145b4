#include "platform/qt/qt_screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "platform/monitor_pick.h"
#include "platform/qt/qt_geometry.h"

namespace qm {

Size primaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? toSize(screen->geometry().size()) : Size{};
}

Rect screenWorkAreaFor(const Rect& window) {
    std::vector<Monitor> monitors;
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.push_back({toRect(screen->geometry()), toRect(screen->availableGeometry())});
    return pickWorkArea(monitors, window);
}

}  // namespace qm
