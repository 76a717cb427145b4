#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <array>
#include <cstddef>
#include <cstdint>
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
// every glyph whose ink reaches into it, in drawing order (the pixels under it are compared
// as they are).
struct CellKey {
    static constexpr std::size_t kMaxGlyphs = 6;
    QRect area;
    QRgb pen = 0;
    std::array<PlacedGlyph, kMaxGlyphs> glyphs{};
    std::size_t count = 0;
    friend bool operator==(const CellKey&, const CellKey&) = default;
};

// Cells of text as the painter drew them, by what was under them and what was drawn: copying a
// cell whose background and glyphs are the same gives exactly the painter's pixels, without
// blending the glyphs again. A fixed number of cells is kept, so memory stays flat.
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
    // Takes the pixels under a cell that is about to be drawn; `keepDrawn` then takes what the
    // painter made of them.
    void takeBackground(const CellKey& key, const QImage& image);
    void keepDrawn(const QImage& image);
    // Cells copied so far.
    std::size_t copied() const { return copied_; }

  private:
    static constexpr std::size_t kSets = 512;
    static constexpr std::size_t kWays = 4;
    // The pixels under a cell, then the same after drawing, row by row.
    struct Slot {
        CellKey key;
        bool used = false;
        std::vector<std::uint32_t> pixels;
    };
    static std::size_t setOf(const CellKey& key);

    std::vector<Slot> slots_ = std::vector<Slot>(kSets * kWays);
    std::array<std::uint8_t, kSets> nextWay_{};
    // The cells taken by `takeBackground` and not yet kept.
    std::vector<std::size_t> taking_;
    std::size_t copied_ = 0;
};

}  // namespace qm
