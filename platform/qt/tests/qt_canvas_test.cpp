#include "platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>

#include "platform/qt/qt_bitmaps.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_geometry.h"

namespace qm {
namespace {

// A picture with a different colour in every pixel, so that a shifted copy shows.
Bitmap patternedPicture(int width, int height) {
    Bitmap picture{width, height,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    for (std::size_t i = 0; i < picture.bgr.size(); ++i)
        picture.bgr[i] = static_cast<std::uint8_t>(i * 7 + i / 3);
    return picture;
}

QImage startingImage() {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    return image;
}

using Drawing = std::function<void(Canvas&)>;

// What the canvas draws on an image, clipped to `clip`, and what the painter itself draws for
// the same calls: the painter on an image of another format, converted back, never takes the
// canvas's shortcuts.
QImage drawnByCanvas(const Drawing& drawing, const QRect& clip) {
    QtFonts fonts;
    QtBitmaps bitmaps;
    QImage image = startingImage();
    QPainter painter(&image);
    {
        QtCanvas canvas(painter, fonts, bitmaps);
        canvas.clipTo(clip);
        drawing(canvas);
    }
    painter.end();
    return image;
}

QImage drawnByPainter(const Drawing& drawing, const QRect& clip) {
    QtFonts fonts;
    QtBitmaps bitmaps;
    QImage image = startingImage().convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&image);
    {
        QtCanvas canvas(painter, fonts, bitmaps);
        canvas.clipTo(clip);
        drawing(canvas);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(QtCanvas, FillsAndPicturesWrittenStraightIntoTheImageAreThePaintersPixels) {
    const Bitmap picture = patternedPicture(30, 20);
    const Rect anywhere{0, 0, 60, 40};
    struct Case {
        const char* what;
        QRect clip;
        Drawing drawing;
    };
    const std::vector<Case> cases{
        {"a fill, clipped",
         {5, 6, 20, 10},
         [](Canvas& c) {
             c.fillRect({0, 0, 40, 30}, {200, 1, 2});
         }},
        {"a picture over all of the fill",
         {12, 8, 10, 9},
         [&](Canvas& c) {
             c.fillRect({0, 0, 60, 40}, {200, 1, 2});
             c.drawBitmap(picture, {10, 5}, anywhere);
         }},
        {"a picture over part of the fill",
         {0, 0, 60, 40},
         [&](Canvas& c) {
             c.fillRect({5, 5, 50, 30}, {200, 1, 2});
             c.drawBitmap(picture, {10, 5}, anywhere);
         }},
        {"a picture clipped by its control and by the clip",
         {3, 2, 30, 15},
         [&](Canvas& c) {
             c.drawBitmap(picture, {-4, -3}, {0, 0, 20, 11});
         }},
        {"a picture past the image's edge",
         {0, 0, 60, 40},
         [&](Canvas& c) {
             c.drawBitmap(picture, {45, 30}, anywhere);
         }},
        {"a fill, then a picture that misses it, then a fill",
         {0, 0, 60, 40},
         [&](Canvas& c) {
             c.fillRect({40, 25, 10, 10}, {1, 2, 250});
             c.drawBitmap(picture, {0, 0}, {0, 0, 30, 20});
             c.fillRect({20, 10, 30, 5}, {9, 90, 9});
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_TRUE(drawnByCanvas(test.drawing, test.clip) ==
                    drawnByPainter(test.drawing, test.clip));
    }
}

TEST(QtCanvas, AFillThatAPictureCoversIsNeverSeenEvenWhenTheCanvasEndsAfterIt) {
    const Bitmap picture = patternedPicture(30, 20);
    const QRect clip(0, 0, 60, 40);
    const Drawing fillLast = [&](Canvas& c) {
        c.drawBitmap(picture, {0, 0}, {0, 0, 60, 40});
        c.fillRect({2, 2, 10, 10}, {255, 255, 0});
    };
    const QImage image = drawnByCanvas(fillLast, clip);
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 0));
    EXPECT_TRUE(image == drawnByPainter(fillLast, clip));
}

}  // namespace
}  // namespace qm
