#include "platform/qt/qt_bitmaps.h"

namespace qm {

QImage qtImageOf(const Bitmap& picture) {
    const QImage packed(picture.bgr.data(), picture.width, picture.height, picture.width * 3,
                        QImage::Format_BGR888);
    return packed.convertToFormat(QImage::Format_RGB32);
}

const QImage& QtBitmaps::image(const Bitmap& picture) {
    Entry& entry = images_[&picture];
    // A picture whose pixels were replaced is converted again.
    if (entry.pixels != picture.bgr.data() || entry.image.width() != picture.width ||
        entry.image.height() != picture.height) {
        entry = {picture.bgr.data(), qtImageOf(picture)};
    }
    return entry.image;
}

}  // namespace qm
