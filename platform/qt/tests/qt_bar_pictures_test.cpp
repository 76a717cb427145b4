#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProgressBar>
#include <QWidget>

#include "platform/port/testing/recording_sink.h"
#include "platform/qt/qt_progress_bar.h"
#include "platform/qt/qt_tooltips.h"

namespace qm {
namespace {

constexpr int kWidth = 225;
constexpr int kHeight = 25;

// A background with detail in every pixel, so that a wrong blend of the bar's edges shows.
QImage patterned() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgb((x * 29 + y * 7) & 0xff, (y * 41) & 0xff, (x * 3) & 0xff));
    return image;
}

QImage rendered(QWidget& bar) {
    QImage image = patterned();
    bar.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The pixels differ by rounding at most (2 of 255 at an antialiased corner): the picture is
// blended once, the style's strokes one by one.
bool alike(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                std::abs(qBlue(p) - qBlue(q)) > 2)
                return false;
        }
    return true;
}

TEST(QtBarPictures, EveryFillLooksAsTheStyleDrawsItGoingUpAndBackDown) {
    RecordingSink sink;
    QWidget window;
    QtHints hints(sink);
    QtProgressBar bar(sink, hints, window, {0, 0, kWidth, kHeight});
    QProgressBar plain(&window);
    plain.setGeometry(0, 0, kWidth, kHeight);
    plain.setTextVisible(false);
    plain.setRange(0, kWidth);
    const int fills[] = {0, 1, 2, 5, 6, 5, 9, 10, 112, 113, 112, 224, 225, 113, 5, 0};
    for (const int fill : fills) {
        SCOPED_TRACE("filled " + std::to_string(fill));
        bar.showFilled(fill);
        plain.setValue(fill);
        EXPECT_EQ(bar.filled(), fill);
        EXPECT_EQ(bar.value(), 0) << "the fill moved the value that screen readers hear";
        EXPECT_TRUE(alike(rendered(bar), rendered(plain)));
    }
    // The accessible value is the share in percent and changes nothing that is seen.
    const QImage before = rendered(bar);
    bar.showPercent(75);
    EXPECT_EQ(bar.value(), 75);
    EXPECT_EQ(bar.maximum(), 100);
    EXPECT_TRUE(before == rendered(bar));
    // A fill a pixel apart looks different: the picture is not an older one.
    bar.showFilled(5);
    const QImage five = rendered(bar);
    bar.showFilled(6);
    EXPECT_FALSE(five == rendered(bar));
}

}  // namespace
}  // namespace qm
