#include "platform/qt/qt_frame_pacer.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>
#include <chrono>
#include <thread>

#include "platform/qt/qt_progress_bar.h"
#include "recording_sink.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

// Counts the paints of the window and of the bar, and the update requests the loop delivers.
class PaintCounter : public QObject {
  public:
    int windowPaints = 0;
    int barPaints = 0;
    int updateRequests = 0;
    QRegion windowRegion;
    QObject* window = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) ++updateRequests;
        if (event->type() != QEvent::Paint) return false;
        if (watched == window) {
            ++windowPaints;
            windowRegion += static_cast<QPaintEvent*>(event)->region();
        } else {
            ++barPaints;
        }
        return false;
    }
};

class QtFramePacerTest : public testing::Test {
  protected:
    QtFramePacerTest() {
        window.resize(200, 60);
        pacer.attachBar(bar);
        window.show();
        settle();
        pacer.setBarValue(10);
        aboutToWait();  // the first change goes as the loop is first about to wait
        handedOver = Clock::now();
        counter.window = &window;
        window.installEventFilter(&counter);
        bar.installEventFilter(&counter);
    }

    static void aboutToWait() { emit QAbstractEventDispatcher::instance()->aboutToBlock(); }
    static void settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    RecordingSink sink;
    QWidget window;
    QtProgressBar bar{sink, window, {0, 40, 100, 20}};
    QtFramePacer pacer{window};
    PaintCounter counter;
    Clock::time_point handedOver;
};

TEST_F(QtFramePacerTest, AChangeWithinAFrameWaitsForTheLoopToWaitAfterThatFrame) {
    ASSERT_EQ(bar.filled(), 10);
    pacer.setBarValue(20);
    EXPECT_EQ(bar.filled(), 10) << "handed over within the frame";
    aboutToWait();
    if (Clock::now() - handedOver < QtFramePacer::kFrame) {
        EXPECT_EQ(bar.filled(), 10) << "handed over within the frame";
    }
    std::this_thread::sleep_until(handedOver + QtFramePacer::kFrame);
    aboutToWait();
    EXPECT_EQ(bar.filled(), 20) << "the loop waited once the frame had passed, with it still held";
}

// The tick's changes go together at the end of its work, painted there and then: a posted
// update would cost the loop another pass and a wake-up.
TEST_F(QtFramePacerTest, TheChangesOfAPassArePaintedTogetherAsTheLoopIsAboutToWait) {
    std::this_thread::sleep_until(handedOver + QtFramePacer::kFrame);
    pacer.invalidate({0, 0, 20, 10});
    pacer.setBarValue(30);
    pacer.invalidate({150, 20, 30, 10});
    EXPECT_EQ(bar.filled(), 10) << "handed over before the pass's work was done";
    EXPECT_EQ(counter.windowPaints + counter.barPaints, 0);

    aboutToWait();
    EXPECT_EQ(bar.filled(), 30);
    EXPECT_EQ(counter.windowPaints, 1);
    EXPECT_EQ(counter.barPaints, 1);
    EXPECT_TRUE(counter.windowRegion.contains(QRect(0, 0, 20, 10)));
    EXPECT_TRUE(counter.windowRegion.contains(QRect(150, 20, 30, 10)));

    counter.updateRequests = 0;
    settle();
    EXPECT_EQ(counter.updateRequests, 0) << "an update was posted besides the paint";
    EXPECT_EQ(counter.windowPaints, 1);
    EXPECT_EQ(counter.barPaints, 1);
}

TEST_F(QtFramePacerTest, AFillTheBarShowsAlreadyPaintsNothing) {
    std::this_thread::sleep_until(handedOver + QtFramePacer::kFrame);
    pacer.setBarValue(10);
    aboutToWait();
    settle();
    EXPECT_EQ(counter.windowPaints + counter.barPaints, 0);
}

// A loop that never waits is never about to: the pacer's own timer hands the change over.
TEST_F(QtFramePacerTest, AChangeReachesTheBarWhenNothingElseWakesTheLoop) {
    pacer.setBarValue(40);
    QDeadlineTimer deadline(5000);
    while (bar.filled() != 40 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(bar.filled(), 40);
    EXPECT_GE(Clock::now() - handedOver, QtFramePacer::kFrame);
}

}  // namespace
}  // namespace qm
