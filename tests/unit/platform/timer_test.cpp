/*
 * Checks when a timer runs, when its ticks fall and what happens if its handler throws. The
 * headless backend supplies the clock: advance() moves it on, and the handler notes the time of
 * each tick. A test calls bind() to attach that handler, and until then the timer stays stopped.
 */
#include "platform/framework/timer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/framework/application.h"
#include "platform/port/exception.h"
#include "platform/headless/headless_backend.h"

namespace qm {
namespace {

class TimerTest : public testing::Test {
  protected:
    TimerTest() : application(backend), form(application) {
        timer.setOwner(&form);
        timer.setInterval(10);
    }
    void onTick(TObject*) {
        // Recorded before the throw, so failed ticks are counted too.
        ticks.push_back(backend.now());
        if (failing) throw std::runtime_error("tick failed");
    }
    void bind() {
        TNotifyEvent handler;
        handler.bind(this, &TimerTest::onTick);
        timer.bindOnTimer(std::move(handler));
    }

    // Members are destroyed in reverse order, so the timer goes while its form, the application
    // and the backend still exist.
    HeadlessBackend backend;
    TApplication application;
    TForm form;
    TTimer timer;
    std::vector<std::uint64_t> ticks;
    bool failing = false;
};

TEST_F(TimerTest, RunsOnlyWhenEnabledWithAnIntervalAndAHandler) {
    EXPECT_FALSE(timer.running());
    bind();
    EXPECT_TRUE(timer.running());
    timer.setInterval(0);
    EXPECT_FALSE(timer.running());
    timer.setInterval(10);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.running());
    backend.advance(100);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerTest, EnablingARunningTimerKeepsItsPeriod) {
    bind();
    backend.advance(15);
    timer.setEnabled(true);
    backend.advance(10);
    // The clock is at 25 here; a period restarted at 15 would have ticked at 25 instead of 20.
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{10, 20}));
}

TEST_F(TimerTest, EnablingAStoppedTimerStartsItsPeriodAnew) {
    bind();
    backend.advance(15);
    timer.setEnabled(false);
    timer.setEnabled(true);
    backend.advance(15);
    // The new period starts at 15, so the next tick is at 25, and the one after would come past
    // the clock's 30.
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{10, 25}));
}

TEST_F(TimerTest, ShortIntervalsRunAtTheTenMillisecondMinimum) {
    timer.setInterval(1);
    bind();
    backend.advance(30);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{10, 20, 30}));
}

// The same failure again is not reported until a tick has completed in between.
TEST_F(TimerTest, AFailingHandlerKeepsTickingAndIsReportedAgainAfterATickThatCompleted) {
    failing = true;
    bind();
    backend.advance(30);
    EXPECT_EQ(ticks.size(), 3u);
    // The failures at 10, 20 and 30 share one box. The good tick at 40 lets the failure at 50 open
    // a second, and the one at 60 adds none.
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_EQ(backend.messageBoxes[0].text, "tick failed.");
    failing = false;
    backend.advance(10);
    failing = true;
    backend.advance(20);
    EXPECT_EQ(ticks.size(), 6u);
    EXPECT_EQ(backend.messageBoxes.size(), 2u);
}

TEST_F(TimerTest, NoTimerLeftRaisesTheSystemError) {
    // Must be set before bind(), since attaching the handler is what starts the timer and raises
    // the error.
    backend.timerLimit = 0;
    try {
        bind();
        FAIL() << "expected OutOfResources";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "Not enough timers available");
    }
}

}  // namespace
}  // namespace qm
