/*
 * Keeps a Qt image for each pair of picture and device-pixel ratio. A request tries the last
 * answer first, then the map, and converts only when the entry is new or its pixel buffer has
 * changed.
 */
#include "platform/qt/qt_bitmaps.h"

namespace qm {

QImage qtImageOf(const Bitmap& picture) {
    // This image only borrows the picture's bytes. The stride is given because rows are packed,
    // while QImage would assume rows padded to 4 bytes: at a width of 5 a row has 15 bytes, not
    // 16.
    const QImage packed(picture.bgr.data(), picture.width, picture.height, picture.width * 3,
                        QImage::Format_BGR888);
    // The change of format makes a copy, so the result does not depend on the picture's buffer.
    return packed.convertToFormat(QImage::Format_RGB32);
}

const QImage& QtBitmaps::image(const Bitmap& picture, qreal devicePixelRatio) {
    if (last_ && lastPicture_ == &picture && lastRatio_ == devicePixelRatio &&
        last_->pixels == picture.bgr.data() && !last_->image.isNull())
        return last_->image;
    Entry& entry = images_[{&picture, devicePixelRatio}];
    // A picture whose pixels were replaced is converted again.
    if (entry.pixels != picture.bgr.data() || entry.image.isNull()) {
        // The source picture's buffer is noted, not that of the scaled one, because later requests
        // are compared with the source.
        entry = {picture.bgr.data(), qtImageOf(drawn_.at(picture, devicePixelRatio))};
        entry.image.setDevicePixelRatio(devicePixelRatio);
    }
    lastPicture_ = &picture;
    lastRatio_ = devicePixelRatio;
    // Stays valid as the map grows: unordered_map does not move its elements when it rehashes.
    last_ = &entry;
    return entry.image;
}

}  // namespace qm
