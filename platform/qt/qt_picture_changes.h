#pragma once

#include <QImage>
#include <array>
#include <cstddef>

namespace qm {

// The columns [from, to) in which two pictures of one size differ in any row; empty (from ==
// to) when they are the same. A few pairs' answers are kept: a figure that wavers moves a
// picture back and forth between the same few, and comparing two pictures costs more than
// the pixels it spares.
struct PictureColumns {
    int from = 0;
    int to = 0;
    bool empty() const { return from >= to; }
    friend bool operator==(const PictureColumns&, const PictureColumns&) = default;
};

// `before` and `after` must be 32-bit images of the same size.
PictureColumns differingColumns(const QImage& before, const QImage& after);

class QtPictureChanges {
  public:
    PictureColumns between(const QImage& before, const QImage& after);

  private:
    struct Pair {
        qint64 before = 0;
        qint64 after = 0;
        PictureColumns columns;
    };
    static constexpr std::size_t kKept = 16;

    std::array<Pair, kKept> pairs_{};
    std::size_t next_ = 0;
};

}  // namespace qm
