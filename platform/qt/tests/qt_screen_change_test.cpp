#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "platform/port/testing/recording_sink.h"
#include "platform/qt/qt_window.h"

namespace qm {
namespace {

// The sink's picture drawn for a scale: one flat colour that names the scale.
Bitmap flat(int width, int height, std::uint8_t level) {
    Bitmap b{width, height, {}};
    for (int i = 0; i < width * height; ++i) b.bgr.insert(b.bgr.end(), {level, level, level});
    return b;
}

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name) return screen;
    return nullptr;
}

// Two screens, the second at twice the first's density: the window that moves over is drawn for
// the second one's pixels, with the picture drawn afresh for them.
TEST(QtScreenChange, AWindowMovedToADenserScreenDrawsItsPicturesForThatScreen) {
    QScreen* dense = screenNamed("double");
    ASSERT_NE(dense, nullptr);
    ASSERT_EQ(dense->devicePixelRatio(), 2.0);
    RecordingSink sink;
    sink.picture = flat(4, 2, 10);
    sink.picture.redraw = [](double scale) {
        return flat(static_cast<int>(4 * scale), static_cast<int>(2 * scale),
                    static_cast<std::uint8_t>(100 * scale));
    };
    QtFonts fonts;
    QtBitmaps bitmaps;
    QtWindow window(sink, fonts, bitmaps, {100, 100, 40, 30}, "Q");
    window.setLayered(kFuchsia, 255);
    window.showShaped();
    const QImage before = window.grab().toImage();
    EXPECT_EQ(before.devicePixelRatio(), 1.0);
    EXPECT_EQ(before.pixel(11, 11), qRgb(10, 10, 10));

    window.move(dense->geometry().topLeft() + QPoint(100, 100));
    QCoreApplication::processEvents();
    ASSERT_EQ(window.screen(), dense);
    const QImage after = window.grab().toImage();
    EXPECT_EQ(after.devicePixelRatio(), 2.0);
    EXPECT_EQ(after.size(), QSize(80, 60));
    // The picture at (10, 10) covers device pixels 20 to 27 across, 20 to 23 down.
    for (int y = 20; y < 24; ++y)
        for (int x = 20; x < 28; ++x)
            EXPECT_EQ(after.pixel(x, y), qRgb(200, 200, 200)) << x << "," << y;
    EXPECT_EQ(after.pixel(19, 20), qRgb(0, 0, 0));
    // The shape that answers hits keeps the window's logical pixels.
    EXPECT_EQ(window.mask().boundingRect(), QRect(5, 5, 30, 20));
}

// At twice the density a picture that is see-through as stored but drawn for the device without
// its key colour is hit where the device shows it: the menu follows the shape cut for the device.
TEST(QtScreenChange, OnADenserScreenTheMenuComesWhereTheDeviceShowsThePanel) {
    QScreen* dense = screenNamed("double");
    ASSERT_NE(dense, nullptr);
    RecordingSink sink;
    sink.picture = flat(4, 2, 0);
    for (std::size_t i = 0; i < sink.picture.bgr.size(); i += 3) {
        sink.picture.bgr[i] = 255;
        sink.picture.bgr[i + 2] = 255;
    }
    sink.picture.redraw = [](double scale) {
        return flat(static_cast<int>(4 * scale), static_cast<int>(2 * scale), 60);
    };
    QtFonts fonts;
    QtBitmaps bitmaps;
    QtWindow window(sink, fonts, bitmaps, {100, 100, 40, 30}, "Q");
    window.setLayered(kFuchsia, 255);
    window.showShaped();
    window.move(dense->geometry().topLeft() + QPoint(100, 100));
    QCoreApplication::processEvents();
    ASSERT_EQ(window.devicePixelRatioF(), 2.0);
    // Only what the releases cause: the move itself is reported too.
    sink.calls.clear();
    const auto releaseRight = [&](QPointF local) {
        QMouseEvent event(QEvent::MouseButtonRelease, local, window.mapToGlobal(local),
                          Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    };
    // Inside the picture, which is a hole in the stored picture only.
    releaseRight({11.5, 10.5});
    // On the magenta frame.
    releaseRight({2.5, 2.5});
    ASSERT_EQ(sink.calls.size(), 3u);
    EXPECT_EQ(sink.calls[0], "up R 0 11,10");
    EXPECT_EQ(sink.calls[1].rfind("menu ", 0), 0u) << sink.calls[1];
    EXPECT_EQ(sink.calls[2], "up R 0 2,2");
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
