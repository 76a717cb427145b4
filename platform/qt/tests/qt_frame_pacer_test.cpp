#include "platform/qt/qt_frame_pacer.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <chrono>
#include <thread>

#include "platform/qt/qt_progress_bar.h"
#include "recording_sink.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

class QtFramePacerTest : public testing::Test {
  protected:
    QtFramePacerTest() {
        pacer.attachBar(bar);
        pacer.setBarValue(10);  // the first change goes at once
        handedOver = Clock::now();
    }

    static void aboutToWait() { emit QAbstractEventDispatcher::instance()->aboutToBlock(); }

    RecordingSink sink;
    QWidget window;
    QtProgressBar bar{sink, window, {0, 0, 100, 20}};
    QtFramePacer pacer{window};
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

TEST_F(QtFramePacerTest, AChangeFarFromTheLastGoesAtOnce) {
    std::this_thread::sleep_until(handedOver + QtFramePacer::kFrame);
    pacer.setBarValue(30);
    EXPECT_EQ(bar.filled(), 30);
}

// Nothing else wakes the loop here: the pacer's own timer hands the change over.
TEST_F(QtFramePacerTest, AChangeReachesTheBarWhenNothingElseWakesTheLoop) {
    pacer.setBarValue(40);
    QDeadlineTimer deadline(5000);
    while (bar.filled() != 40 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(bar.filled(), 40);
    EXPECT_GE(Clock::now() - handedOver, QtFramePacer::kFrame);
}

}  // namespace
}  // namespace qm
