#include "platform/qt/qt_held_ticks.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <thread>
#include <utility>

namespace qm {
namespace {

// A status that the test moves on, read by the watch's thread and by the ticks alike.
struct MovingStatus {
    std::atomic<std::uint64_t> used{1};
    std::atomic<bool> failing{false};
    std::atomic<int> samples{0};
    MemoryStatus now() {
        ++samples;
        if (failing) throw std::runtime_error("unreadable");
        return {1u << 30, used.load(), 0, 0};
    }
};

// A tick as the readout's: it shows a status that moved and calls an equal one unchanged.
struct ReadoutSink : TimerSink {
    ReadoutSink(MovingStatus& status, QtHeldTicks& held) : status(status), held(held) {}
    void timerTick() override {
        ++ticks;
        try {
            const MemoryStatus sample = status.now();
            if (sample == shown) {
                held.unchanged(sample);
                return;
            }
            shown = sample;
        } catch (const std::runtime_error&) {
            ++errors;
        }
    }
    MovingStatus& status;
    QtHeldTicks& held;
    MemoryStatus shown;
    int ticks = 0;
    int errors = 0;
};

// Runs the loop, waits included, for this long. The Qt timer that ends it wakes it, at the end.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Does something after a while on a thread of its own, as a change of the system would come:
// it wakes the loop only where it says so.
class Later {
  public:
    Later(int ms, std::function<void()> what)
        : thread_([ms, what = std::move(what)] {
              std::this_thread::sleep_for(std::chrono::milliseconds(ms));
              what();
          }) {}

  private:
    std::jthread thread_;
};

// Over 600 ms, a timer of 10 ms that is held after its quiet ticks ticks about 11 times, one that
// is not about 60 times; a loaded machine delivers fewer.
constexpr int kRun = 600;
constexpr int kHeldAtMost = QtHeldTicks::kQuietTicks + 6;
constexpr int kUnheldAtLeast = 25;

class QtHeldTicksTest : public ::testing::Test {
  protected:
    QtHeldTicksTest() {
        waits_ = QObject::connect(QAbstractEventDispatcher::instance(),
                                  &QAbstractEventDispatcher::aboutToBlock,
                                  [this] { held.beforeWait(); });
    }
    ~QtHeldTicksTest() override { QObject::disconnect(waits_); }

    QtTimers timers;
    MovingStatus status;
    QtHeldTicks held{timers, [this] { return status.now(); }};
    ReadoutSink sink{status, held};
    QMetaObject::Connection waits_;
};

TEST_F(QtHeldTicksTest, QuietTicksAreHeldWhileTheWatchSamplesInTheirPlace) {
    timers.start(10, sink);
    runFor(kRun);
    EXPECT_GE(sink.ticks, QtHeldTicks::kQuietTicks + 1);
    EXPECT_LE(sink.ticks, kHeldAtMost) << "quiet ticks were not held";
    // About 50 samples of the watch's; a loaded machine takes fewer.
    EXPECT_GE(status.samples - sink.ticks, 15) << "the watch did not sample in the ticks' place";
}

// The move is shown, the timer ticks on its period again, and is held again once the new status
// has stayed for long enough.
TEST_F(QtHeldTicksTest, AStatusThatMovesIsShownAndTheTicksGoOnUntilItStays) {
    timers.start(10, sink);
    {
        const Later move(kRun / 2, [this] { status.used = 2; });
        runFor(kRun);
    }
    EXPECT_EQ(sink.shown.availPhys, 2u) << "the move was not shown";
    EXPECT_GE(sink.ticks, 2 * QtHeldTicks::kQuietTicks + 1) << "no ticks on the period after it";
    EXPECT_LE(sink.ticks, kHeldAtMost + QtHeldTicks::kQuietTicks + 1) << "not held again";
}

TEST_F(QtHeldTicksTest, AnyWakeUpOfTheLoopEndsTheHold) {
    timers.start(10, sink);
    {
        const Later wake(kRun / 2, [] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
        });
        runFor(kRun);
    }
    EXPECT_GE(sink.ticks, 2 * QtHeldTicks::kQuietTicks + 1)
        << "the timer did not tick again after the wake-up";
    EXPECT_EQ(sink.shown.availPhys, 1u);
}

TEST_F(QtHeldTicksTest, ASamplerThatFailsEndsTheHoldAndTheTicksReportIt) {
    timers.start(10, sink);
    {
        const Later fail(kRun / 2, [this] { status.failing = true; });
        runFor(kRun);
    }
    EXPECT_GE(sink.errors, 1) << "the failing status reached no tick";
}

TEST_F(QtHeldTicksTest, TicksAreNotHeldBesideAnotherTimer) {
    struct Other : TimerSink {
        void timerTick() override {}
    } other;
    timers.start(50, other);
    timers.start(10, sink);
    runFor(kRun);
    EXPECT_GE(sink.ticks, kUnheldAtLeast);
}

// Every other tick sees a move: the quiet ones between do not add up.
TEST_F(QtHeldTicksTest, TicksAreNotHeldWhileTheStatusKeepsMoving) {
    QTimer mover;
    QObject::connect(&mover, &QTimer::timeout, [this] { ++status.used; });
    mover.start(20);
    timers.start(10, sink);
    runFor(kRun);
    EXPECT_GE(sink.ticks, kUnheldAtLeast);
}

}  // namespace
}  // namespace qm
