#include "platform/qt/qt_style.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QProgressBar>
#include <QStyleFactory>
#include <memory>

namespace qm {
namespace {

constexpr int kWidth = 225;
constexpr int kHeight = 25;

class Bar {
  public:
    explicit Bar(QStyle* style) {
        bar_.setStyle(style);
        bar_.setGeometry(0, 0, kWidth, kHeight);
        bar_.setTextVisible(false);
        bar_.setRange(0, kWidth);
    }

    QImage at(int value) {
        bar_.setValue(value);
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        bar_.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }

    // Pixels of the middle row in the style's fill colour.
    int filledAt(int value) {
        const QImage image = at(value);
        const QRgb fill = bar_.palette().color(QPalette::Highlight).rgb();
        int count = 0;
        for (int x = 0; x < kWidth; ++x) count += image.pixel(x, kHeight / 2) == fill;
        return count;
    }

  private:
    QProgressBar bar_;
};

// The Windows style draws the fill in 9-pixel blocks: a few per cent showed an empty bar.
TEST(QtStyleTest, ABlockDrawingStyleFillsTheBarPixelByPixel) {
    QtStyle style(QStyleFactory::create("windows"));
    Bar bar(&style);
    const int full = bar.filledAt(kWidth);
    ASSERT_GT(full, kWidth - 10) << "the style's fill colour is not where the fill is";
    for (int value = 0; value <= kWidth; ++value) {
        SCOPED_TRACE("value " + std::to_string(value));
        EXPECT_NEAR(bar.filledAt(value), value * full / kWidth, 1);
    }
}

// The default style draws a continuous bar already; it looks exactly as the style has it.
TEST(QtStyleTest, AContinuousStyleDrawsTheBarAsItsOwn) {
    QtStyle style(QStyleFactory::create("fusion"));
    std::unique_ptr<QStyle> plain(QStyleFactory::create("fusion"));
    Bar ours(&style);
    Bar theirs(plain.get());
    for (const int value : {0, 1, 3, 6, 9, 57, 112, 200, 224, 225}) {
        SCOPED_TRACE("value " + std::to_string(value));
        EXPECT_TRUE(ours.at(value) == theirs.at(value));
    }
}

TEST(QtStyleTest, TooltipsComeUpAfterHalfASecond) {
    QtStyle style(QStyleFactory::create("fusion"));
    EXPECT_EQ(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, nullptr, nullptr), 500);
}

}  // namespace
}  // namespace qm
