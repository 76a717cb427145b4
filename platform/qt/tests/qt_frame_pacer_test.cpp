#include "platform/qt/qt_frame_pacer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>
#include <chrono>

#include "platform/port/testing/recording_sink.h"
#include "platform/qt/qt_progress_bar.h"
#include "platform/qt/qt_tooltips.h"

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
        bar.setBarRange(0, 100);
        pacer.attach(bar);
        window.show();
        settle();
        moveBarTo(10);
        aboutToWait();  // the first change goes as the loop is first about to wait
        counter.window = &window;
        window.installEventFilter(&counter);
        bar.installEventFilter(&counter);
    }

    // The bar is 100 pixels wide for a range of 100: a position is a fill in pixels.
    void moveBarTo(int position) {
        if (bar.setBarPosition(position)) pacer.changed();
    }
    void aboutToWait() { pacer.handOverIfDue(); }
    static void settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    Clock::time_point now = Clock::time_point() + std::chrono::hours(1);
    RecordingSink sink;
    QtHints hints{sink};
    QWidget window;
    QtProgressBar bar{sink, hints, window, {0, 40, 100, 20}};
    QtFramePacer pacer{window, [this] { return now; }};
    PaintCounter counter;
};

TEST_F(QtFramePacerTest, AChangeWithinAFrameWaitsForTheLoopToWaitAfterThatFrame) {
    ASSERT_EQ(bar.filled(), 10);
    moveBarTo(20);
    EXPECT_EQ(bar.filled(), 10) << "handed over before the loop waited";
    now += QtFramePacer::kFrame - std::chrono::nanoseconds(1);
    aboutToWait();
    EXPECT_EQ(bar.filled(), 10) << "handed over within the frame";
    now += std::chrono::nanoseconds(1);
    aboutToWait();
    EXPECT_EQ(bar.filled(), 20) << "the loop waited once the frame had passed, with it still held";
}

// The tick's changes go together at the end of its work, painted there and then: a posted
// update would cost the loop another pass and a wake-up.
TEST_F(QtFramePacerTest, TheChangesOfAPassArePaintedTogetherAsTheLoopIsAboutToWait) {
    now += QtFramePacer::kFrame;
    pacer.invalidate({0, 0, 20, 10});
    moveBarTo(30);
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

// A position that fills as many pixels as the bar shows is no change, held or not.
TEST_F(QtFramePacerTest, APositionOfTheFillTheBarShowsPaintsNothing) {
    now += QtFramePacer::kFrame;
    moveBarTo(10);
    aboutToWait();
    moveBarTo(25);
    moveBarTo(10);
    now += QtFramePacer::kFrame;
    aboutToWait();
    settle();
    EXPECT_EQ(bar.filled(), 10);
    EXPECT_EQ(counter.windowPaints + counter.barPaints, 0);
}

// A loop that never waits is never about to: the pacer's own timer hands the change over.
TEST_F(QtFramePacerTest, AChangeReachesTheBarWhenNothingElseWakesTheLoop) {
    moveBarTo(40);
    QDeadlineTimer deadline(5000);
    while (bar.filled() != 40 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(bar.filled(), 40);
}

// While the program's own timer wakes the loop at least every two frames, the pacer starts no
// timer of its own: a loop that never waits then shows the change only once it is about to.
TEST_F(QtFramePacerTest, AHeartbeatLeavesTheChangeToTheLoopsNextWait) {
    pacer.wokenBy([](std::chrono::nanoseconds within) { return within >= QtFramePacer::kLatest; });
    moveBarTo(40);
    QDeadlineTimer spin(200);
    while (!spin.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(bar.filled(), 10) << "a timer of the pacer's handed the change over";
    now += QtFramePacer::kFrame;
    aboutToWait();
    EXPECT_EQ(bar.filled(), 40);
}

// A heartbeat that stops before the frame is due (the last tick of a fade) leaves the change to
// the pacer's timer again, as the loop is about to wait.
TEST_F(QtFramePacerTest, AHeartbeatThatStopsLeavesTheWakeUpToThePacer) {
    bool beating = true;
    pacer.wokenBy([&beating](std::chrono::nanoseconds) { return beating; });
    moveBarTo(40);
    beating = false;
    aboutToWait();
    EXPECT_EQ(bar.filled(), 10) << "handed over within the frame";
    QDeadlineTimer deadline(5000);
    while (bar.filled() != 40 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(bar.filled(), 40);
}

}  // namespace
}  // namespace qm
