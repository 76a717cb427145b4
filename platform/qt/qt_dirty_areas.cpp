#include "platform/qt/qt_dirty_areas.h"

#include "platform/qt/qt_geometry.h"

namespace qm {

void QtDirtyAreas::add(QRect area) {
    if (area.isEmpty()) return;
    // A merged rectangle may reach others that the first did not: look again until none does.
    for (auto it = areas_.begin(); it != areas_.end();) {
        if (!overlap(*it, area)) {
            ++it;
            continue;
        }
        area = bounding(area, *it);
        areas_.erase(it);
        it = areas_.begin();
    }
    areas_.push_back(area);
}

QRegion QtDirtyAreas::region() const {
    QRegion region;
    for (const QRect& area : areas_) region += area;
    return region;
}

}  // namespace qm
