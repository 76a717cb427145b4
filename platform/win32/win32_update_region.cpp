/*
 * Copies a window's update region into a list of rectangles, then clips that list to the paint's
 * bounds. The clipping changes the list in place, so each paint needs its own read before within.
 */
#include "platform/win32/win32_update_region.h"

#include <vector>

namespace qm::win32 {

void UpdateRegion::read(HWND hwnd) {
    rects_.clear();
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    if (!region) return;
    // Leaves out both ERROR (0) and an empty region (NULLREGION, 1).
    if (GetUpdateRgn(hwnd, region, FALSE) > NULLREGION) {
        const DWORD bytes = GetRegionData(region, 0, nullptr);
        // Rounds up to whole DWORDs, which also keeps the buffer aligned for RGNDATA: 33 bytes
        // would take 9 elements.
        data_.resize((bytes + sizeof(DWORD) - 1) / sizeof(DWORD));
        auto* data = reinterpret_cast<RGNDATA*>(data_.data());
        if (bytes > 0 && GetRegionData(region, bytes, data) == bytes) {
            const auto* r = reinterpret_cast<const RECT*>(data->Buffer);
            for (DWORD i = 0; i < data->rdh.nCount; ++i)
                rects_.push_back(
                    {r[i].left, r[i].top, r[i].right - r[i].left, r[i].bottom - r[i].top});
        }
    }
    DeleteObject(region);
}

const std::vector<Rect>& UpdateRegion::within(const Rect& bounds) {
    for (Rect& r : rects_) r = intersect(r, bounds);
    std::erase_if(rects_, [](const Rect& r) { return r.empty(); });
    if (rects_.empty() && !bounds.empty()) rects_.push_back(bounds);
    return rects_;
}

}  // namespace qm::win32
