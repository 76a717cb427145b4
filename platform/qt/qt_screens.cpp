#include "platform/qt/qt_screens.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/monitor_pick.h"
#include "platform/qt/qt_geometry.h"

namespace qm {

Rect primaryScreenRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? toRect(screen->geometry()) : Rect{};
}

std::vector<Rect> screenRects() {
    std::vector<Rect> rects;
    for (const QScreen* screen : QGuiApplication::screens())
        rects.push_back(toRect(screen->geometry()));
    return rects;
}

Rect screenWorkAreaFor(const Rect& window) {
    std::vector<Monitor> monitors;
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.push_back({toRect(screen->geometry()), toRect(screen->availableGeometry())});
    return pickWorkArea(monitors, window);
}

QtScreenWatch::QtScreenWatch(std::function<void()> changed) : changed_(std::move(changed)) {
    pending_.setSingleShot(true);
    pending_.setInterval(0);
    connect(&pending_, &QTimer::timeout, this, [this] { changed_(); });
    auto* application = qGuiApp;
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        pending_.start();
    });
    connect(application, &QGuiApplication::screenRemoved, this, [this] { pending_.start(); });
    connect(application, &QGuiApplication::primaryScreenChanged, this,
            [this] { pending_.start(); });
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
}

void QtScreenWatch::watch(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, [this] { pending_.start(); });
}

}  // namespace qm
