/*
 * Builds the region of an image's pixels that differ from a key colour, ignoring alpha, as
 * one-pixel-high runs.
 */
#include "platform/qt/qt_key_region.h"

namespace qm {

QRegion regionWithout(const QImage& content, Rgb key) {
    const QImage image = content.convertToFormat(QImage::Format_RGB32);
    const QRgb hole = qRgb(key.r, key.g, key.b) & RGB_MASK;
    QRegion region;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            while (x < image.width() && (line[x] & RGB_MASK) == hole) ++x;
            // In a row six pixels wide with the key at 0 and 3, the runs are [1, 3) and [4, 6); a
            // row ending in key pixels leaves an empty run, which is dropped.
            const int start = x;
            while (x < image.width() && (line[x] & RGB_MASK) != hole) ++x;
            if (x > start) region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

}  // namespace qm
