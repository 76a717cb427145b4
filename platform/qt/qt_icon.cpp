/*
 * Decodes the images of an in-memory icon through Qt's ICO reader and gathers those that decode
 * into one QIcon.
 */
#include "platform/qt/qt_icon.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPixmap>

#include "platform/port/exception.h"

namespace qm {

QIcon iconFromIco(std::span<const std::uint8_t> ico) {
    QByteArray bytes(reinterpret_cast<const char*>(ico.data()), static_cast<qsizetype>(ico.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QIcon icon;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) break;
        const QImage image = reader.read();
        // An image that fails to decode is skipped without losing the others; the throw below
        // comes only when no image was added.
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    if (icon.isNull())
        throw Exception("Cannot read the window icon: " + reader.errorString().toStdString());
    return icon;
}

}  // namespace qm
