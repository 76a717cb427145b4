#pragma once

#include <QImage>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "platform/port/bitmap.h"
#include "platform/scaling/scaled_pictures.h"

namespace qm {

QImage qtImageOf(const Bitmap& picture);

// The Qt image of each picture, converted on first use: pictures live as long as the form and
// are drawn on every repaint. For a device-pixel ratio other than 1 the picture is drawn afresh
// for the device's pixels and the image carries that ratio.
class QtBitmaps {
  public:
    const QImage& image(const Bitmap& picture, qreal devicePixelRatio = 1.0);

  private:
    struct Entry {
        const std::uint8_t* pixels;
        QImage image;
    };
    struct KeyHash {
        std::size_t operator()(const std::pair<const Bitmap*, qreal>& key) const {
            return std::hash<const void*>()(key.first) ^ std::hash<qreal>()(key.second);
        }
    };
    // The last picture asked for: a frame asks for the skin under each of its areas.
    const Bitmap* lastPicture_ = nullptr;
    qreal lastRatio_ = 0;
    const Entry* last_ = nullptr;
    ScaledPictures drawn_;
    std::unordered_map<std::pair<const Bitmap*, qreal>, Entry, KeyHash> images_;
};

}  // namespace qm
