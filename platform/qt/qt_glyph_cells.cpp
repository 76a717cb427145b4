#include "platform/qt/qt_glyph_cells.h"

#include <algorithm>
#include <cstring>

namespace qm {

namespace {

std::size_t cellPixels(const CellKey& key) {
    return static_cast<std::size_t>(key.area.width()) * static_cast<std::size_t>(key.area.height());
}

const std::uint32_t* pixelAt(const QImage& image, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(image.constBits() + y * image.bytesPerLine()) + x;
}

// Row by row in plain loops: a cell's rows are a few pixels wide, shorter than a call of
// memcmp or memcpy costs.
bool sameAsImage(const std::uint32_t* pixels, const CellKey& key, const QImage& image) {
    const int width = key.area.width();
    for (int row = 0; row < key.area.height(); ++row, pixels += width) {
        const std::uint32_t* shown = pixelAt(image, key.area.x(), key.area.y() + row);
        std::uint32_t differs = 0;
        for (int x = 0; x < width; ++x) differs |= pixels[x] ^ shown[x];
        if (differs != 0) return false;
    }
    return true;
}

void copyFromImage(std::uint32_t* pixels, const CellKey& key, const QImage& image) {
    const int width = key.area.width();
    for (int row = 0; row < key.area.height(); ++row, pixels += width)
        std::copy_n(pixelAt(image, key.area.x(), key.area.y() + row), width, pixels);
}

// One bits() for the whole cell: each scanLine() of a painted image checks for a detach.
void copyToImage(const std::uint32_t* pixels, const CellKey& key, QImage& image) {
    const int width = key.area.width();
    const qsizetype stride = image.bytesPerLine();
    uchar* row = image.bits() + key.area.y() * stride +
                 key.area.x() * static_cast<qsizetype>(sizeof(std::uint32_t));
    for (int n = 0; n < key.area.height(); ++n, pixels += width, row += stride) {
        auto* to = reinterpret_cast<std::uint32_t*>(row);
        for (int x = 0; x < width; ++x) to[x] = pixels[x];
    }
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
