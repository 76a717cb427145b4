#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProgressBar>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "platform/port/testing/recording_sink.h"
#include "platform/qt/qt_picture_changes.h"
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

// The pixels in which two renderings differ, in the bar's own coordinates.
QRegion differing(const QImage& a, const QImage& b) {
    QRegion region;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) region += QRect(x, y, 1, 1);
    return region;
}

TEST(QtBarPictures, AFramePaintsEveryColumnThatTheNewFillChangesAndLittleMore) {
    RecordingSink sink;
    QWidget window;
    QtHints hints(sink);
    const QPoint at(10, 5);
    QtProgressBar bar(sink, hints, window, {at.x(), at.y(), kWidth, kHeight});
    bar.setBarRange(0, kWidth);
    ASSERT_TRUE(bar.setBarPosition(40));
    EXPECT_EQ(bar.applyPending(), bar.geometry()) << "the first frame knows no picture shown";
    struct Step {
        int fill;
        int widest;
    };
    // Back and forth, so that kept answers are used too; the widest band a move may take.
    const Step steps[] = {{41, 12},  {40, 12},    {41, 12}, {120, kWidth},    {119, 12},
                          {120, 12}, {0, kWidth}, {1, 12},  {kWidth, kWidth}, {kWidth - 1, 12}};
    for (const Step& step : steps) {
        SCOPED_TRACE("filled " + std::to_string(step.fill));
        const QImage before = rendered(bar);
        ASSERT_TRUE(bar.setBarPosition(step.fill));
        const QRect area = bar.applyPending().translated(-at);
        const QRegion changed = differing(before, rendered(bar));
        EXPECT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.subtracted(QRegion(area)), QRegion()) << "a changed pixel left out";
        EXPECT_EQ(area.top(), 0);
        EXPECT_EQ(area.height(), kHeight);
        EXPECT_LE(area.width(), step.widest);
    }
}

TEST(QtBarPictures, APaintOfAnotherPictureThanTheShownOneMakesTheNextFramePaintAll) {
    RecordingSink sink;
    QWidget window;
    QtHints hints(sink);
    QtProgressBar bar(sink, hints, window, {0, 0, kWidth, kHeight});
    bar.setBarRange(0, kWidth);
    bar.setBarPosition(50);
    bar.applyPending();
    bar.setBarPosition(51);
    EXPECT_LT(bar.applyPending().width(), kWidth);
    // Disabled, the bar paints another picture at the same fill, outside any frame.
    bar.setEnabled(false);
    const QImage disabled = rendered(bar);
    bar.setEnabled(true);
    ASSERT_FALSE(disabled == rendered(bar)) << "the style draws a disabled bar alike";
    bar.setBarPosition(52);
    EXPECT_EQ(bar.applyPending(), bar.geometry());
}

TEST(QtBarPictures, ColumnsOfTwoPicturesAreThoseOfTheirDifferingPixels) {
    QImage base(9, 3, QImage::Format_ARGB32_Premultiplied);
    base.fill(0xff102030);
    struct Case {
        std::vector<QPoint> changed;
        PictureColumns columns;
    };
    const Case cases[] = {
        {{}, {}},
        {{{0, 0}}, {0, 1}},
        {{{8, 2}}, {8, 9}},
        {{{4, 1}}, {4, 5}},
        {{{3, 0}, {5, 2}}, {3, 6}},
        {{{6, 0}, {2, 2}}, {2, 7}},
        {{{1, 1}, {7, 1}}, {1, 8}},
        {{{0, 2}, {8, 0}}, {0, 9}},
        {{{4, 0}, {3, 1}, {5, 2}}, {3, 6}},
    };
    for (const Case& c : cases) {
        QImage other = base.copy();
        for (const QPoint& p : c.changed) other.setPixel(p, 0xff102031);
        EXPECT_EQ(differingColumns(base, other), c.columns) << c.changed.size() << " changed";
        EXPECT_EQ(differingColumns(other, base), c.columns);
    }
}

}  // namespace
}  // namespace qm
