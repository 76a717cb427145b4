#include "platform/qt/qt_key_region.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// A magenta frame round a black panel whose top-left corner is cut off, with one pixel that is
// nearly but not exactly the key.
QImage framedPanel() {
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 10; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
    image.setPixel(2, 2, qRgb(255, 0, 255));
    image.setPixel(11, 7, qRgb(254, 0, 255));
    return image;
}

TEST(QtKeyRegion, KeyColouredPixelsAreCutOutAndEveryOtherPixelStays) {
    const QRegion shape = regionWithout(framedPanel(), kFuchsia);
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(2, 2)));
    EXPECT_FALSE(shape.contains(QPoint(10, 3)));
    EXPECT_TRUE(shape.contains(QPoint(3, 2)));
    EXPECT_TRUE(shape.contains(QPoint(2, 3)));
    EXPECT_TRUE(shape.contains(QPoint(9, 5)));
    EXPECT_TRUE(shape.contains(QPoint(11, 7)));
    EXPECT_EQ(shape.boundingRect(), QRect(2, 2, 10, 6));
}

TEST(QtKeyRegion, AnImageWithoutTheKeyIsWhollyKept) {
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(qRgb(240, 240, 240));
    const QRegion shape = regionWithout(image, kFuchsia);
    EXPECT_EQ(shape, QRegion(0, 0, 5, 3));
}

}  // namespace
}  // namespace qm
