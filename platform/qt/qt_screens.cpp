/*
 * Reports the monitors and tells when they change. Each query of the geometry class reads Qt's
 * screens afresh and compares them with the remembered list and the X screen size noted with it;
 * only if the list is unchanged while the size is not are the monitors recalculated. The watch
 * class is independent of that: it funnels every signal it listens to into one zero-delay timer,
 * whose timeout makes the callback.
 */
#include "platform/qt/qt_screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/qt/qt_geometry.h"

namespace qm {

namespace {

// [start, end) on a screen axis once the screen's far edge has gone from `was` to `now`.
std::pair<int, int> followAxis(int start, int end, int was, int now) {
    // Only an edge exactly on the old far edge moves. From 1920 to 2560, [0, 1920) becomes [0,
    // 2560) and [0, 1000) stays; from 1920 to 1280, [1280, 1920) becomes the empty [1280, 1280).
    if (end == was) end = now;
    return {std::clamp(start, 0, now), std::clamp(end, 0, now)};
}

Rect followRect(const Rect& rect, Size madeFor, Size now) {
    const auto [left, right] = followAxis(rect.left, rect.right(), madeFor.width, now.width);
    const auto [top, bottom] = followAxis(rect.top, rect.bottom(), madeFor.height, now.height);
    return {left, top, right - left, bottom - top};
}

bool sameMonitors(const std::vector<Monitor>& a, const std::vector<Monitor>& b) {
    // The four-iterator form also answers false for lists of different lengths; order counts.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Monitor& x, const Monitor& y) {
                          return x.bounds == y.bounds && x.workArea == y.workArea;
                      });
}

}  // namespace

Monitor followScreenSize(const Monitor& monitor, Size madeFor, Size now) {
    const Rect bounds = followRect(monitor.bounds, madeFor, now);
    // The two rectangles are followed separately, so the work area is cut to the bounds to stay
    // inside them.
    return {bounds, intersect(followRect(monitor.workArea, madeFor, now), bounds)};
}

QtScreenGeometry::QtScreenGeometry() {
    // Called for its side effect: it notes the list and the X size now, as the baseline against
    // which a later resize shows.
    current();
}

Rect QtScreenGeometry::primary() {
    const Screens screens = current();
    // The index means nothing for an empty list, so that case answers an empty rectangle.
    return screens.monitors.empty() ? Rect{} : screens.monitors[screens.primary].bounds;
}

std::vector<Rect> QtScreenGeometry::bounds() {
    std::vector<Rect> rects;
    for (const Monitor& monitor : current().monitors) rects.push_back(monitor.bounds);
    return rects;
}

Rect QtScreenGeometry::workAreaFor(const Rect& window) {
    return pickWorkArea(current().monitors, window);
}

// Qt's screens as they are, or followed to the X screen's size when they were made for another
// one. A monitor that no longer shows anything is left out; when the primary one is, the whole
// screen takes its place.
QtScreenGeometry::Screens QtScreenGeometry::current() {
    Screens qt;
    const QScreen* primaryScreen = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Taken before the push, the size is the index the screen is about to get.
        if (screen == primaryScreen) qt.primary = qt.monitors.size();
        qt.monitors.push_back({toRect(screen->geometry()), toRect(screen->availableGeometry())});
    }
    const std::optional<Size> now = x11ScreenSize();
    if (!now) return qt;
    // A changed list means that Qt has caught up, so the present size becomes the new baseline and
    // the list is returned as it is.
    if (!madeFor_ || !sameMonitors(qt.monitors, seen_.monitors)) {
        seen_ = qt;
        madeFor_ = now;
    }
    if (*now == *madeFor_) return qt;

    Screens followed;
    bool primaryShown = false;
    for (std::size_t i = 0; i < qt.monitors.size(); ++i) {
        const Monitor monitor = followScreenSize(qt.monitors[i], *madeFor_, *now);
        if (monitor.bounds.empty()) continue;
        if (i == qt.primary) {
            // Monitors left out shift the later ones down, so the primary's index is counted again
            // in the new list.
            followed.primary = followed.monitors.size();
            primaryShown = true;
        }
        followed.monitors.push_back(monitor);
    }
    if (!primaryShown) {
        const Rect whole{0, 0, now->width, now->height};
        followed.primary = followed.monitors.size();
        followed.monitors.push_back({whole, whole});
    }
    return followed;
}

// The resize callback starts the timer, which is declared, and so constructed, before the resize
// watch.
QtScreenWatch::QtScreenWatch(std::function<void()> changed)
    : changed_(std::move(changed)), resized_([this] { pending_.start(); }) {
    pending_.setSingleShot(true);
    // At zero the timer fires on the event loop's next pass; starting it while it is pending only
    // restarts it, which merges a burst into one call.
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
    // Screens that already exist send no screenAdded, so they are watched from here.
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
}

void QtScreenWatch::watch(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, [this] { pending_.start(); });
}

}  // namespace qm
