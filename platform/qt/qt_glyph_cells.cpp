#include "platform/qt/qt_glyph_cells.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace qm {

namespace {

std::size_t cellPixels(const CellKey& key) {
    return static_cast<std::size_t>(key.area.width()) * static_cast<std::size_t>(key.area.height());
}

// A cell's rows in an image, found once per cell: each bits() or bytesPerLine() of a QImage is a
// call, dearer than a short row.
template <typename Byte>
struct CellRows {
    Byte* first;
    qsizetype stride;

    CellRows(Byte* bits, qsizetype bytesPerLine, const QRect& area)
        : first(bits + area.y() * bytesPerLine +
                area.x() * static_cast<qsizetype>(sizeof(std::uint32_t))),
          stride(bytesPerLine) {}
    auto* row(int n) const {
        using Pixel = std::conditional_t<std::is_const_v<Byte>, const std::uint32_t, std::uint32_t>;
        return reinterpret_cast<Pixel*>(first + n * stride);
    }
};

CellRows<const uchar> rowsOf(const QImage& image, const QRect& area) {
    return {image.constBits(), image.bytesPerLine(), area};
}

// Two pixels to a step: a cell's rows are a few pixels wide, shorter than a call of memcmp or
// memcpy costs.
std::uint64_t pairAt(const std::uint32_t* pixels) {
    std::uint64_t pair;
    std::memcpy(&pair, pixels, sizeof pair);
    return pair;
}

std::uint64_t rowDifference(const std::uint32_t* a, const std::uint32_t* b, int width) {
    std::uint64_t differs = 0;
    int x = 0;
    for (; x + 2 <= width; x += 2) differs |= pairAt(a + x) ^ pairAt(b + x);
    if (x < width) differs |= a[x] ^ b[x];
    return differs;
}

void copyRow(std::uint32_t* to, const std::uint32_t* from, int width) {
    int x = 0;
    for (; x + 2 <= width; x += 2) std::memcpy(to + x, from + x, 2 * sizeof(std::uint32_t));
    if (x < width) to[x] = from[x];
}

bool sameAsImage(const std::uint32_t* pixels, const CellKey& key, const QImage& image) {
    const int width = key.area.width();
    const CellRows shown = rowsOf(image, key.area);
    std::uint64_t differs = 0;
    for (int n = 0; n < key.area.height(); ++n, pixels += width)
        differs |= rowDifference(pixels, shown.row(n), width);
    return differs == 0;
}

void copyFromImage(std::uint32_t* pixels, const CellKey& key, const QImage& image) {
    const int width = key.area.width();
    const CellRows shown = rowsOf(image, key.area);
    for (int n = 0; n < key.area.height(); ++n, pixels += width)
        std::copy_n(shown.row(n), width, pixels);
}

void copyToImage(const std::uint32_t* pixels, const CellKey& key, QImage& image) {
    const int width = key.area.width();
    const CellRows<uchar> shown(image.bits(), image.bytesPerLine(), key.area);
    for (int n = 0; n < key.area.height(); ++n, pixels += width)
        copyRow(shown.row(n), pixels, width);
}

// splitmix64's finaliser: every bit of the value reaches the low bits that pick a set.
std::uint64_t scrambled(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    return scrambled(hash ^ (value + 0x9e3779b97f4a7c15ULL));
}

}  // namespace

std::size_t QtGlyphCells::setOf(const CellKey& key) {
    std::uint64_t hash = mix(0, static_cast<std::uint64_t>(key.area.x()) << 32 |
                                    static_cast<std::uint32_t>(key.area.y()));
    hash = mix(hash, static_cast<std::uint64_t>(key.area.width()) << 32 |
                         static_cast<std::uint32_t>(key.area.height()));
    hash = mix(hash, key.pen);
    for (std::size_t i = 0; i < key.count; ++i)
        hash =
            mix(hash, static_cast<std::uint64_t>(key.glyphs[i].glyph) << 32 |
                          static_cast<std::uint32_t>(key.glyphs[i].x64 * 4099 + key.glyphs[i].y64));
    return hash % kSets;
}

bool QtGlyphCells::copyKept(const CellKey& key, QImage& image) {
    const std::size_t first = setOf(key) * kWays;
    for (std::size_t slot = first; slot < first + kWays; ++slot) {
        const Slot& kept = slots_[slot];
        if (!kept.used || !(kept.key == key) || !intact(kept)) continue;
        const std::uint32_t* pixels = pixelsOf(kept);
        if (!sameAsImage(pixels, key, image)) continue;
        copyToImage(pixels + cellPixels(key), key, image);
        ++copied_;
        return true;
    }
    return false;
}

void QtGlyphCells::takeBackground(const CellKey& key, const QImage& image) {
    const std::size_t set = setOf(key);
    const std::size_t slot = set * kWays + nextWay_[set];
    nextWay_[set] = static_cast<std::uint8_t>((nextWay_[set] + 1) % kWays);
    Slot& taken = slots_[slot];
    taken.used = false;
    taken.key = key;
    // A cell's pixels lie in one piece: one that would run past the end of the store starts
    // again at its beginning.
    const std::size_t length = 2 * cellPixels(key);
    const std::size_t offset = written_ % kStorePixels;
    if (offset + length > kStorePixels) written_ += kStorePixels - offset;
    taken.start = written_;
    written_ += length;
    copyFromImage(pixelsOf(taken), key, image);
    taking_.push_back(slot);
}

void QtGlyphCells::keepDrawn(const QImage& image) {
    for (const std::size_t slot : taking_) {
        Slot& taken = slots_[slot];
        // Cells taken later in the same drawing may have written over this one's background.
        if (!intact(taken)) continue;
        copyFromImage(pixelsOf(taken) + cellPixels(taken.key), taken.key, image);
        taken.used = true;
    }
    taking_.clear();
}

}  // namespace qm
