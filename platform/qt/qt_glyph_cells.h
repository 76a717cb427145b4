#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qm {

// One glyph as it lands in a cell: its index, and its pen position relative to the cell's
// top-left corner in 1/64 pixel.
struct PlacedGlyph {
    std::uint32_t glyph = 0;
    int x64 = 0;
    int y64 = 0;
    friend bool operator==(const PlacedGlyph&, const PlacedGlyph&) = default;
};

// What decides a cell's pixels once text is drawn over it: where it is, its size, the pen, and
// every glyph whose ink reaches into it, in drawing order, the first `count` of `glyphs` (the
// pixels under it are compared as they are). Glyphs past `count` are no part of the key: they
// are never drawn, and a key may be written over an older one without clearing them.
struct CellKey {
    static constexpr std::size_t kMaxGlyphs = 6;
    QRect area;
    QRgb pen = 0;
    std::array<PlacedGlyph, kMaxGlyphs> glyphs{};
    std::size_t count = 0;
    friend bool operator==(const CellKey& a, const CellKey& b);
};

// A 32-bit image's pixels as cells read and write them, found once for all the cells of a
// drawing: each QImage::bits() is a call that also checks whether the image is shared, dearer
// than copying a short row. The image is made writable only when a cell is first copied into it.
class CellImage {
  public:
    explicit CellImage(QImage& image)
        : image_(image),
          shown_(reinterpret_cast<const std::uint32_t*>(image.constBits())),
          stride_(image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))) {}
    const std::uint32_t* shown() const { return shown_; }
    std::uint32_t* writable() {
        if (!writable_) {
            writable_ = reinterpret_cast<std::uint32_t*>(image_.bits());
            shown_ = writable_;
        }
        return writable_;
    }
    // Pixels from one line to the next.
    qsizetype stride() const { return stride_; }

  private:
    QImage& image_;
    const std::uint32_t* shown_;
    std::uint32_t* writable_ = nullptr;
    qsizetype stride_;
};

// Cells of text as the painter drew them, by what was under them and what was drawn: copying a
// cell whose background and glyphs are the same gives exactly the painter's pixels, without
// blending the glyphs again. A fixed number of cells is kept, their pixels in one store of fixed
// size taken at the start, so memory stays flat however many different cells come and go.
class QtGlyphCells {
  public:
    static constexpr int kMaxWidth = 64;
    static constexpr int kMaxHeight = 64;

    // Whether a cell of this key can be kept at all.
    static bool fits(const CellKey& key) {
        return key.area.width() <= kMaxWidth && key.area.height() <= kMaxHeight &&
               key.count <= CellKey::kMaxGlyphs;
    }
    // Copies the cell into `image` when one was kept for this key over the pixels there now.
    bool copyKept(const CellKey& key, QImage& image);
    // The same for each of `keys`, in one call: the index of each one not copied is added to
    // `missed`.
    void copyKept(std::span<const CellKey> keys, CellImage& image,
                  std::vector<std::size_t>& missed);
    // Takes the pixels under a cell that is about to be drawn; `keepDrawn` then takes what the
    // painter made of them.
    void takeBackground(const CellKey& key, const QImage& image);
    void keepDrawn(const QImage& image);
    // Cells copied so far.
    std::size_t copied() const { return copied_; }

  private:
    static constexpr int kSetBits = 9;
    static constexpr std::size_t kSets = std::size_t{1} << kSetBits;
    static constexpr std::size_t kWays = 4;
    // A ring: each cell taken is written after the one before, so the oldest pixels are the
    // ones written over. Room for the cells of several captions' worth of changing digits; at
    // least one cell of the largest size, both of its halves.
    static constexpr std::size_t kStorePixels = std::size_t{1} << 16;
    static_assert(kStorePixels >= 2 * kMaxWidth * kMaxHeight);
    // The pixels under a cell, then the same after drawing, row by row, from `start`: a
    // position in the stream of everything written to the store, which wraps around it.
    struct Slot {
        CellKey key;
        std::uint64_t start = 0;
    };
    // The set is the hash of the key's high bits; the whole hash is kept beside the slot once its
    // cell is drawn, and 0, which no key hashes to, until then.
    static std::size_t setOf(std::uint64_t hash) { return hash >> (64 - kSetBits); }
    // Whether nothing written since has reached the slot's pixels.
    bool intact(const Slot& slot) const { return written_ - slot.start <= kStorePixels; }
    std::uint32_t* pixelsOf(const Slot& slot) { return store_.data() + slot.start % kStorePixels; }

    std::vector<Slot> slots_ = std::vector<Slot>(kSets * kWays);
    // Each slot's key hash, a set's side by side: a look-up reads them before any key.
    std::vector<std::uint64_t> hashes_ = std::vector<std::uint64_t>(kSets * kWays);
    // Taken and zeroed whole at the start, so its pages are in memory from then on: a table
    // may draw its first cell at any time, when a change first clips a label of its font.
    std::vector<std::uint32_t> store_ = std::vector<std::uint32_t>(kStorePixels);
    std::uint64_t written_ = 0;
    std::array<std::uint8_t, kSets> nextWay_{};
    // The cells taken by `takeBackground` and not yet kept.
    std::vector<std::size_t> taking_;
    std::size_t copied_ = 0;
};

}  // namespace qm
