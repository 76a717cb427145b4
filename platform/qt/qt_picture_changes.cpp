#include "platform/qt/qt_picture_changes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace qm {

namespace {

const std::uint32_t* rowOf(const QImage& image, int y) {
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}

// The first column below `limit` at which the rows differ, or `limit`.
int firstDifference(const std::uint32_t* a, const std::uint32_t* b, int limit) {
    int x = 0;
    // Two pixels a step; a pair that differs is looked into.
    for (; x + 2 <= limit; x += 2) {
        std::uint64_t p, q;
        std::memcpy(&p, a + x, sizeof p);
        std::memcpy(&q, b + x, sizeof q);
        if (p != q) break;
    }
    while (x < limit && a[x] == b[x]) ++x;
    return x;
}

// One past the last column at or above `limit` at which the rows differ, or `limit`.
int lastDifference(const std::uint32_t* a, const std::uint32_t* b, int limit, int width) {
    int x = width;
    for (; x - 2 >= limit; x -= 2) {
        std::uint64_t p, q;
        std::memcpy(&p, a + x - 2, sizeof p);
        std::memcpy(&q, b + x - 2, sizeof q);
        if (p != q) break;
    }
    while (x > limit && a[x - 1] == b[x - 1]) --x;
    return x;
}

}  // namespace

// Once a row has found a band, the rows after it need only be compared outside it.
PictureColumns differingColumns(const QImage& before, const QImage& after) {
    const int width = before.width();
    int from = width;
    int to = 0;
    for (int y = 0; y < before.height(); ++y) {
        const std::uint32_t* a = rowOf(before, y);
        const std::uint32_t* b = rowOf(after, y);
        const int first = firstDifference(a, b, from);
        if (first == width) continue;
        from = std::min(from, first);
        to = std::max(to, lastDifference(a, b, std::max(to, from), width));
    }
    return from < to ? PictureColumns{from, to} : PictureColumns{};
}

PictureColumns QtPictureChanges::between(const QImage& before, const QImage& after) {
    const qint64 a = before.cacheKey();
    const qint64 b = after.cacheKey();
    const auto kept = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& pair) {
        return pair.before == a && pair.after == b;
    });
    if (kept != pairs_.end()) return kept->columns;
    Pair& pair = pairs_[next_];
    next_ = (next_ + 1) % kKept;
    pair = {a, b, differingColumns(before, after)};
    return pair.columns;
}

}  // namespace qm
