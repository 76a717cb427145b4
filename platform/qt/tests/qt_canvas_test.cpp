#include "platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <string>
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

// Text through a canvas that copies text cells, painted twice so that the second time copies
// them, against the painter drawing it under the same clip; the clip is set on the painter only
// where the painter draws, so each way the text can take must set it.
TEST(QtCanvas, TextDrawnThroughCellsStaysInsideTheClipWhicheverWayItIsDrawn) {
    const FontRequest font{"Liberation Sans", -15, {200, 0, 0}, true};
    const QRect clip(14, 4, 23, 14);
    for (const std::string text :
         {"2048.00 MB", "0.45%", "PF : 12.5\xc3\xa9", "\xd7\xa9\xd7\x9c"}) {
        SCOPED_TRACE(text);
        QtFonts fonts;
        QtBitmaps bitmaps;
        QImage reference = startingImage();
        {
            QPainter painter(&reference);
            painter.setClipRect(clip);
            fonts.draw(painter, {3, 2}, font, text);
        }
        QImage image = startingImage();
        QPainter painter(&image);
        for (int time = 0; time < 2; ++time) {
            {
                QtCanvas canvas(painter, fonts, bitmaps);
                canvas.clipTo({0, 0, 60, 40});
                canvas.fillRect({0, 0, 60, 40}, {10, 200, 30});
                canvas.clipTo(clip);
                canvas.copyTextCells();
                canvas.drawText({3, 2}, text, font);
            }
            EXPECT_TRUE(image == reference) << "painted " << time + 1 << " times";
        }
    }
}

}  // namespace
}  // namespace qm
