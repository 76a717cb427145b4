#include "platform/qt/qt_timers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>
#include <chrono>
#include <functional>

namespace qm {
namespace {

struct CountingSink : TimerSink {
    int ticks = 0;
    std::function<void()> onTick;
    void timerTick() override {
        ++ticks;
        if (onTick) onTick();
    }
};

// Runs the event loop until `done` holds or five seconds have passed.
void runUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

TEST(QtTimers, EachTimerTicksItsOwnSinkUntilStopped) {
    QtTimers timers;
    CountingSink a;
    CountingSink b;
    const TimerId idA = timers.start(10, a);
    const TimerId idB = timers.start(10, b);
    EXPECT_NE(idA, idB);
    runUntil([&] { return a.ticks >= 3 && b.ticks >= 3; });
    EXPECT_GE(a.ticks, 3);
    EXPECT_GE(b.ticks, 3);
    timers.stop(idA);
    const int stoppedAt = a.ticks;
    runUntil([&] { return b.ticks >= 10; });
    EXPECT_EQ(a.ticks, stoppedAt);
    timers.stop(idB);
}

TEST(QtTimers, ATimerCanStopItselfFromItsOwnTick) {
    QtTimers timers;
    CountingSink self;
    CountingSink witness;
    TimerId id = 0;
    self.onTick = [&] { timers.stop(id); };
    id = timers.start(10, self);
    const TimerId witnessId = timers.start(10, witness);
    runUntil([&] { return witness.ticks >= 6; });
    EXPECT_EQ(self.ticks, 1);
    timers.stop(witnessId);
}

// A tick that opens a loop of its own, as the backend opens a message box (the error box of a
// failed sample), keeps its timer ticking inside that loop; the timer ticks on once the loop has
// ended, and its id still stops it.
TEST(QtTimers, ATimerTicksOnInsideALoopThatItsOwnTickOpened) {
    QtTimers timers;
    CountingSink sink;
    int ticksInsideLoop = 0;
    QEventLoop loop;
    sink.onTick = [&] {
        if (sink.ticks != 1) {
            if (loop.isRunning() && ++ticksInsideLoop == 3) loop.quit();
            return;
        }
        timers.beforeNestedLoop();
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
    };
    const TimerId id = timers.start(10, sink);
    runUntil([&] { return sink.ticks >= 1; });
    EXPECT_EQ(ticksInsideLoop, 3) << "the timer stopped while its own tick ran a loop";
    const int afterLoop = sink.ticks;
    runUntil([&] { return sink.ticks >= afterLoop + 3; });
    EXPECT_GE(sink.ticks, afterLoop + 3);
    timers.stop(id);
    CountingSink witness;
    const TimerId witnessId = timers.start(10, witness);
    const int stoppedAt = sink.ticks;
    runUntil([&] { return witness.ticks >= 5; });
    EXPECT_EQ(sink.ticks, stoppedAt);
    timers.stop(witnessId);
}

// Only a timer that does tick that often wakes a waiting loop in time: a slower one, a
// stopped one or none at all leaves the frame pacer to wake it.
TEST(QtTimers, TicksWithinCountsOnlyARunningTimerAtLeastThatFrequent) {
    using std::chrono::milliseconds;
    QtTimers timers;
    CountingSink fast;
    CountingSink slow;
    EXPECT_FALSE(timers.ticksWithin(milliseconds(33))) << "no timer runs";
    const TimerId slowId = timers.start(50, slow);
    EXPECT_FALSE(timers.ticksWithin(milliseconds(33))) << "only a 50 ms timer runs";
    EXPECT_TRUE(timers.ticksWithin(milliseconds(50)));
    const TimerId fastId = timers.start(10, fast);
    EXPECT_TRUE(timers.ticksWithin(milliseconds(33)));
    timers.stop(fastId);
    EXPECT_FALSE(timers.ticksWithin(milliseconds(33))) << "the 10 ms timer was stopped";
    timers.stop(slowId);
}

// Qt's own warnings, caught for one test.
class QtWarnings {
  public:
    QtWarnings() : previous_(qInstallMessageHandler(&QtWarnings::record)) { messages().clear(); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    static QStringList& messages() {
        static QStringList list;
        return list;
    }

  private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& text) {
        messages().append(text);
    }
    QtMessageHandler previous_;
};

// A second stop of the same timer (a handler that stops its timer, then the form that stops it
// again) reaches no Qt timer: Qt may already have handed that id to another timer.
TEST(QtTimers, StoppingAStoppedTimerTouchesNoOtherTimer) {
    QtTimers timers;
    CountingSink stopped;
    CountingSink running;
    const TimerId stoppedId = timers.start(10, stopped);
    const TimerId runningId = timers.start(10, running);
    QtWarnings warnings;
    timers.stop(stoppedId);
    timers.stop(stoppedId);
    runUntil([&] { return running.ticks >= 3; });
    EXPECT_EQ(stopped.ticks, 0);
    EXPECT_GE(running.ticks, 3);
    EXPECT_TRUE(QtWarnings::messages().isEmpty())
        << QtWarnings::messages().join('\n').toStdString();
    timers.stop(runningId);
}

}  // namespace
}  // namespace qm
