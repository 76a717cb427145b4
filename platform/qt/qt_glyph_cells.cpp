#include "platform/qt/qt_glyph_cells.h"

#include <array>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qm {

namespace {

std::size_t cellPixels(const CellKey& key) {
    return static_cast<std::size_t>(key.area.width()) * static_cast<std::size_t>(key.area.height());
}

// A cell's rows, in an image or in the store. A 32-bit image's lines are whole pixels apart.
template <typename Pixel>
struct CellRows {
    Pixel* first;
    qsizetype stride;
    Pixel* row(int n) const { return first + n * stride; }
};

// Found once per cell: each bits() or bytesPerLine() of a QImage is a call, dearer than a short
// row.
qsizetype strideOf(const QImage& image) {
    return image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t));
}

template <typename Pixel>
CellRows<Pixel> rowsAt(Pixel* bits, qsizetype stride, const QRect& area) {
    return {bits + area.y() * stride + area.x(), stride};
}

template <typename Pixel>
CellRows<Pixel> keptRows(Pixel* pixels, const CellKey& key) {
    return {pixels, key.area.width()};
}

// A cell's rows are a few pixels wide, shorter than a call of memcmp or memcpy costs: the
// pixels are compared and copied in steps of their own, as wide as the machine has.
#if defined(__SSE2__)

using Bits = __m128i;

Bits quadAt(const std::uint32_t* pixels) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
}
Bits pairAt(const std::uint32_t* pixels) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels));
}
Bits singleAt(const std::uint32_t* pixels) {
    return _mm_cvtsi32_si128(static_cast<int>(*pixels));
}
Bits differenceOf(Bits a, Bits b) {
    return _mm_xor_si128(a, b);
}
Bits either(Bits a, Bits b) {
    return _mm_or_si128(a, b);
}
bool none(Bits bits) {
    return _mm_movemask_epi8(_mm_cmpeq_epi8(bits, _mm_setzero_si128())) == 0xffff;
}
void putQuad(std::uint32_t* to, const std::uint32_t* from) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), quadAt(from));
}

// Rows of one to three pixels: a pair and a single, or either.
template <int kWidth>
struct NarrowRow {
    static Bits difference(const std::uint32_t* a, const std::uint32_t* b, int) {
        Bits differs = _mm_setzero_si128();
        if constexpr (kWidth >= 2) differs = differenceOf(pairAt(a), pairAt(b));
        if constexpr (kWidth != 2)
            differs =
                either(differs, differenceOf(singleAt(a + kWidth - 1), singleAt(b + kWidth - 1)));
        return differs;
    }
    static void copy(std::uint32_t* to, const std::uint32_t* from, int) {
        if constexpr (kWidth >= 2) _mm_storel_epi64(reinterpret_cast<__m128i*>(to), pairAt(from));
        if constexpr (kWidth != 2) to[kWidth - 1] = from[kWidth - 1];
    }
};

// Rows of four pixels or more, four at a step: `kQuads` steps, or as many as the row takes for
// 0. The last step ends the row and may overlap the one before: a pixel compared or copied twice
// comes out the same.
template <int kQuads>
struct QuadRow {
    static Bits difference(const std::uint32_t* a, const std::uint32_t* b, int width) {
        const int last = width - 4;
        Bits differs = differenceOf(quadAt(a + last), quadAt(b + last));
        if constexpr (kQuads == 0) {
            for (int x = 0; x < last; x += 4)
                differs = either(differs, differenceOf(quadAt(a + x), quadAt(b + x)));
        } else {
            for (int q = 0; q + 1 < kQuads; ++q)
                differs = either(differs, differenceOf(quadAt(a + 4 * q), quadAt(b + 4 * q)));
        }
        return differs;
    }
    static void copy(std::uint32_t* to, const std::uint32_t* from, int width) {
        const int last = width - 4;
        if constexpr (kQuads == 0) {
            for (int x = 0; x < last; x += 4) putQuad(to + x, from + x);
        } else {
            for (int q = 0; q + 1 < kQuads; ++q) putQuad(to + 4 * q, from + 4 * q);
        }
        putQuad(to + last, from + last);
    }
};

#else

// Two pixels to a step.
using Bits = std::uint64_t;

Bits differenceOf(Bits a, Bits b) {
    return a ^ b;
}
Bits either(Bits a, Bits b) {
    return a | b;
}
bool none(Bits bits) {
    return bits == 0;
}

struct PairRow {
    static Bits pairAt(const std::uint32_t* pixels) {
        Bits pair;
        std::memcpy(&pair, pixels, sizeof pair);
        return pair;
    }
    static Bits difference(const std::uint32_t* a, const std::uint32_t* b, int width) {
        Bits differs = 0;
        int x = 0;
        for (; x + 2 <= width; x += 2) differs |= differenceOf(pairAt(a + x), pairAt(b + x));
        if (x < width) differs |= a[x] ^ b[x];
        return differs;
    }
    static void copy(std::uint32_t* to, const std::uint32_t* from, int width) {
        int x = 0;
        for (; x + 2 <= width; x += 2) std::memcpy(to + x, from + x, 2 * sizeof(std::uint32_t));
        if (x < width) to[x] = from[x];
    }
};

#endif

// A cell's rows compared or copied with the steps of `Row`, `stride`s in pixels. Two rows to a
// turn of the loop: a row of the usual widths takes about as many instructions as a turn.
template <typename Row>
bool sameRowsOf(const std::uint32_t* a, qsizetype aStride, const std::uint32_t* b,
                qsizetype bStride, int width, int height) {
    Bits differs{};
#pragma GCC unroll 2
    for (int n = 0; n < height; ++n, a += aStride, b += bStride)
        differs = either(differs, Row::difference(a, b, width));
    return none(differs);
}

template <typename Row>
void copyRowsOf(std::uint32_t* to, qsizetype toStride, const std::uint32_t* from,
                qsizetype fromStride, int width, int height) {
#pragma GCC unroll 2
    for (int n = 0; n < height; ++n, to += toStride, from += fromStride) Row::copy(to, from, width);
}

// A kept cell, its background then its drawn pixels from `kept`, copied into `image` at `area`
// if the background is what lies there: every row compared before any is written, so a cell
// whose last row differs is drawn, not copied over half-way.
template <typename Row>
bool copyOverSame(const std::uint32_t* kept, CellImage& image, const QRect& area) {
    const int width = area.width();
    const int height = area.height();
    const qsizetype stride = image.stride();
    const qsizetype at = area.y() * stride + area.x();
    if (!sameRowsOf<Row>(kept, width, image.shown() + at, stride, width, height)) return false;
    copyRowsOf<Row>(image.writable() + at, stride, kept + width * height, width, width, height);
    return true;
}

// How a cell's rows of one width are compared and copied.
struct RowSteps {
    bool (*copyOverSame)(const std::uint32_t*, CellImage&, const QRect&);
    void (*copy)(std::uint32_t*, qsizetype, const std::uint32_t*, qsizetype, int, int);

    void copyRows(CellRows<std::uint32_t> to, CellRows<const std::uint32_t> from, int width,
                  int height) const {
        copy(to.first, to.stride, from.first, from.stride, width, height);
    }
};

template <typename Row>
constexpr RowSteps kStepsOf{&copyOverSame<Row>, &copyRowsOf<Row>};

// The steps of the usual widths unrolled.
template <int kWidth>
constexpr RowSteps stepsOfWidth() {
#if defined(__SSE2__)
    if constexpr (kWidth < 4) {
        return kStepsOf<NarrowRow<kWidth>>;
    } else if constexpr (kWidth > 16) {
        return kStepsOf<QuadRow<0>>;
    } else {
        return kStepsOf<QuadRow<(kWidth + 3) / 4>>;
    }
#else
    return kStepsOf<PairRow>;
#endif
}

template <std::size_t... kLess>
constexpr std::array<RowSteps, sizeof...(kLess)> stepsByWidth(std::index_sequence<kLess...>) {
    return {stepsOfWidth<static_cast<int>(kLess) + 1>()...};
}

// By width less one: a cell is at least a pixel wide.
constexpr auto kStepsByWidth = stepsByWidth(std::make_index_sequence<QtGlyphCells::kMaxWidth>{});

// Chosen once per cell.
const RowSteps& stepsFor(int width) {
    return kStepsByWidth[static_cast<std::size_t>(width - 1)];
}

void copyFromImage(std::uint32_t* pixels, const CellKey& key, const QImage& image) {
    const auto* bits = reinterpret_cast<const std::uint32_t*>(image.constBits());
    const int width = key.area.width();
    stepsFor(width).copyRows(keptRows(pixels, key), rowsAt(bits, strideOf(image), key.area), width,
                             key.area.height());
}

// Glyphs past `count` are not part of a key: they are never drawn.
bool sameKey(const CellKey& a, const CellKey& b) {
    if (a.area != b.area || a.pen != b.pen || a.count != b.count) return false;
    for (std::size_t i = 0; i < a.count; ++i)
        if (!(a.glyphs[i] == b.glyphs[i])) return false;
    return true;
}

std::uint64_t packed(int high, int low) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32 |
           static_cast<std::uint32_t>(low);
}

// Each part of the key steps the hash through a bijection, (hash ^ part) * odd, so keys that
// differ in one part get hashes that differ, if perhaps only in the last bit, which is then set
// so that no key hashes to 0. A product's high bits depend on every bit of what was multiplied:
// they pick the set.
std::uint64_t hashOf(const CellKey& key) {
    constexpr std::uint64_t kOdd = 0x9e3779b97f4a7c15ULL;
    std::uint64_t hash = (packed(key.area.x(), key.area.y()) ^ kOdd) * kOdd;
    hash = (hash ^ packed(key.area.width(), key.area.height())) * kOdd;
    hash = (hash ^ (static_cast<std::uint64_t>(key.pen) << 32 | key.count)) * kOdd;
    for (std::size_t i = 0; i < key.count; ++i)
        hash = (hash ^ packed(static_cast<int>(key.glyphs[i].glyph),
                              key.glyphs[i].x64 * 4099 + key.glyphs[i].y64)) *
               kOdd;
    return hash | 1;
}

}  // namespace

bool operator==(const CellKey& a, const CellKey& b) {
    return sameKey(a, b);
}

void QtGlyphCells::copyKept(std::span<const CellKey> keys, CellImage& image,
                            std::vector<std::size_t>& missed) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const CellKey& key = keys[i];
        const std::uint64_t hash = hashOf(key);
        const std::size_t first = setOf(hash) * kWays;
        std::size_t slot = first;
        for (; slot < first + kWays; ++slot) {
            if (hashes_[slot] != hash) continue;
            const Slot& kept = slots_[slot];
            if (!intact(kept) || !sameKey(kept.key, key)) continue;
            if (stepsFor(key.area.width()).copyOverSame(pixelsOf(kept), image, key.area)) break;
        }
        if (slot == first + kWays) {
            missed.push_back(i);
        } else {
            ++copied_;
        }
    }
}

bool QtGlyphCells::copyKept(const CellKey& key, QImage& image) {
    CellImage pixels(image);
    std::vector<std::size_t> missed;
    copyKept(std::span(&key, 1), pixels, missed);
    return missed.empty();
}

void QtGlyphCells::takeBackground(const CellKey& key, const QImage& image) {
    const std::uint64_t hash = hashOf(key);
    const std::size_t set = setOf(hash);
    const std::size_t slot = set * kWays + nextWay_[set];
    nextWay_[set] = static_cast<std::uint8_t>((nextWay_[set] + 1) % kWays);
    Slot& taken = slots_[slot];
    taken.key = key;
    hashes_[slot] = 0;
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
        hashes_[slot] = hashOf(taken.key);
    }
    taking_.clear();
}

}  // namespace qm
