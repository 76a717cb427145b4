#include "platform/port/geometry.h"

namespace qm {

Rect offset(const Rect& r, Point by) {
    return {r.left + by.x, r.top + by.y, r.width, r.height};
}

}  // namespace qm
