/*
 * Writes rectangles of 32-bit pixels straight into a QImage's memory, bypassing the painter. The
 * two writers check no pixel format, so plainImageOf has to vouch for the target and copiesPlainly
 * for the picture beforehand. The writers themselves only clip, then go row by row, stepping by
 * each image's own stride.
 */
#include "platform/qt/qt_image_pixels.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/qt/qt_geometry.h"

namespace qm {

QImage* plainImageOf(const QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    const bool plain = image->format() == QImage::Format_RGB32 &&
                       image->devicePixelRatio() == 1.0 && painter.deviceTransform().isIdentity() &&
                       painter.opacity() == 1.0 &&
                       painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    return plain ? image : nullptr;
}

bool copiesPlainly(const QImage& picture) {
    return picture.format() == QImage::Format_RGB32 && picture.devicePixelRatio() == 1.0;
}

void fillPixels(QImage& image, const QRect& area, QRgb color) {
    const QRect shown = meet(area, image.rect());
    if (shown.isEmpty()) return;
    const qsizetype stride = image.bytesPerLine();
    uchar* row = image.bits() + shown.y() * stride + shown.x() * qsizetype{4};
    // Format_RGB32 keeps its top byte at 0xff, so the alpha of `color` is overridden.
    const QRgb pixel = color | 0xff000000u;
    for (int n = 0; n < shown.height(); ++n, row += stride)
        std::fill_n(reinterpret_cast<std::uint32_t*>(row), shown.width(), pixel);
}

void copyPixels(QImage& image, QPoint to, const QImage& from, QRect source, const QRect& clip) {
    // Taken before `source` is clipped, so the surviving pixels keep their places. With `to` (10,
    // 10) and an 8x4 `source` at (-2, 0), the shift is (12, 10); `source` shrinks to 6x4 at (0, 0)
    // and lands at (12, 10).
    const QPoint shift = to - source.topLeft();
    source = meet(source, from.rect());
    const QRect target = meet(meet(source.translated(shift), clip), image.rect());
    if (target.isEmpty()) return;
    const QPoint start = target.topLeft() - shift;
    const qsizetype toStride = image.bytesPerLine();
    const qsizetype fromStride = from.bytesPerLine();
    uchar* row = image.bits() + target.y() * toStride + target.x() * qsizetype{4};
    const uchar* fromRow = from.constBits() + start.y() * fromStride + start.x() * qsizetype{4};
    const auto bytes = static_cast<std::size_t>(target.width()) * 4;
    for (int n = 0; n < target.height(); ++n, row += toStride, fromRow += fromStride)
        std::memcpy(row, fromRow, bytes);
}

}  // namespace qm
