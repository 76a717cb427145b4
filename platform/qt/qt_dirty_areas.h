#pragma once

#include <QRect>
#include <QRegion>
#include <vector>

namespace qm {

// The window's areas to paint again before its next frame: a few a frame (a caption's changed
// columns, the bar), so kept as rectangles, fewer operations than a QRegion's banding costs.
// Rectangles that overlap are merged into the one that holds both, so that no pixel is painted
// twice; painting a little more than changed shows the same pixels.
class QtDirtyAreas {
  public:
    void add(QRect area);
    bool empty() const { return areas_.empty(); }
    const std::vector<QRect>& areas() const { return areas_; }
    QRegion region() const;
    void clear() { areas_.clear(); }

  private:
    std::vector<QRect> areas_;
};

}  // namespace qm
