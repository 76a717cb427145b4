#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "platform/framework/progress_bar.h"
#include "widget_fixture.h"

namespace qm {
namespace {

constexpr std::uint64_t kMiB = 1048576;

class AccessibilityTest : public WidgetTest {
  protected:
    // Faded in, no fade running, the first sample shown.
    void startSeen() {
        start();
        stopAllFades();
        setOpacity(220);
        backend.advance(10);
    }

    // Every sample differs from all before it in each of the four texts; the bar's whole
    // percent climbs every few samples.
    void changeOnEverySample() {
        backend.memorySource = [this] {
            ++samples;
            const std::uint64_t total = (1000 + samples) * kMiB;
            return MemoryStatus{total, total - (100 + 2 * samples) * kMiB, 4000 * kMiB,
                                (3000 - samples) * kMiB};
        };
    }

    std::map<std::size_t, std::vector<std::uint64_t>> noticeTimes() const {
        std::map<std::size_t, std::vector<std::uint64_t>> times;
        for (const auto& notice : backend.accessibleNotices)
            times[notice.child].push_back(notice.at);
        return times;
    }

    int samples = 0;
};

TEST_F(AccessibilityTest, TheFourFiguresInPanelOrderThenTheBarInWholePercent) {
    startSeen();
    const std::vector<AccessibleChild> children = form->sink().accessibleChildren();
    ASSERT_EQ(children.size(), 5u);
    const TLabel* texts[] = {&form->lbl1, &form->lbl2, &form->lbl3, &form->lbl4};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(children[i].role, AccessibleRole::StaticText);
        EXPECT_EQ(children[i].name, texts[i]->Caption());
        EXPECT_EQ(children[i].bounds, texts[i]->BoundsRect());
        EXPECT_TRUE(children[i].visible);
    }
    EXPECT_EQ(children[0].name, "Used : 1024.00 MB");
    EXPECT_EQ(children[1].name, "50.00%");
    EXPECT_EQ(children[2].name, "Total : 2048.00 MB");
    EXPECT_EQ(children[3].name, "PF : 1024.00/4096.00 MB");
    EXPECT_EQ(children[4].role, AccessibleRole::ProgressBar);
    EXPECT_EQ(children[4].name, "Physical memory in use");
    EXPECT_EQ(children[4].percent, 50);
    EXPECT_EQ(children[4].bounds, form->pb1.BoundsRect());
}

// The panel keeps its own format; a reader hears "zero point four five", not "dot four five",
// with whichever separator the user's settings give.
TEST_F(AccessibilityTest, AReaderIsGivenEachNumberWithItsLeadingZero) {
    memory = MemoryStatus{10000 * kMiB, 9955 * kMiB, 0, 0};
    startSeen();
    const auto read = [this] { return form->sink().accessibleChildren(); };
    EXPECT_EQ(form->lbl2.Caption(), ".45%");
    EXPECT_EQ(form->lbl4.Caption(), "PF : .00/.00 MB");
    EXPECT_EQ(read()[1].name, "0.45%");
    EXPECT_EQ(read()[3].name, "PF : 0.00/0.00 MB");
    EXPECT_EQ(read()[0].name, "Used : 45.00 MB");

    backend.separator = std::string(",");
    backend.sink->notify(SettingsChanged{});
    backend.advance(10);
    EXPECT_EQ(form->lbl2.Caption(), ",45%");
    EXPECT_EQ(read()[1].name, "0,45%");
    EXPECT_EQ(read()[3].name, "PF : 0,00/0,00 MB");
}

TEST_F(AccessibilityTest, FadedOutEveryChildIsInvisibleAndNothingIsAnnounced) {
    startSeen();
    backend.listening = true;
    setOpacity(0);
    changeOnEverySample();
    backend.advance(3000);
    for (const AccessibleChild& child : form->sink().accessibleChildren())
        EXPECT_FALSE(child.visible) << child.name;
    EXPECT_TRUE(backend.accessibleNotices.empty());

    // Seen again: each changed child is announced once, with what it shows now.
    form->setAlphaBlendValue(5);
    ASSERT_EQ(backend.accessibleNotices.size(), 5u);
    for (const auto& notice : backend.accessibleNotices)
        EXPECT_EQ(notice.state, form->sink().accessibleChildren()[notice.child]);
}

TEST_F(AccessibilityTest, ChangesOnEveryTickAreAnnouncedAtMostOnceASecondEachWithTheLatestState) {
    startSeen();
    backend.listening = true;
    changeOnEverySample();
    backend.advance(5000);
    const std::vector<AccessibleChild> shown = form->sink().accessibleChildren();
    backend.memorySource = [this] { return memory; };
    backend.advance(2500);  // the figures stand still: the last second's change goes out

    const auto times = noticeTimes();
    ASSERT_EQ(times.size(), 5u);
    for (const auto& [child, at] : times) {
        SCOPED_TRACE(child);
        // Over 5 s of changes on every 10 ms tick: the first change at once, then one a second.
        EXPECT_GE(at.size(), 5u);
        EXPECT_LE(at.size(), 7u);
        for (std::size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 1000u);
    }
    // What was last announced of each child is what it finally shows.
    const std::vector<AccessibleChild> now = form->sink().accessibleChildren();
    std::map<std::size_t, AccessibleChild> last;
    for (const auto& notice : backend.accessibleNotices) last[notice.child] = notice.state;
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(last[i], now[i]) << i;
    EXPECT_NE(shown, now);
    // Nothing pending: the throttle's timer has stopped.
    const std::size_t sent = backend.accessibleNotices.size();
    backend.advance(3000);
    EXPECT_EQ(backend.accessibleNotices.size(), sent);
}

TEST_F(AccessibilityTest, TheBarIsAnnouncedOnlyWhenItsWholePercentChanges) {
    backend.listening = true;
    startSeen();
    backend.advance(2000);  // the first figures announced, the throttle idle again
    backend.accessibleNotices.clear();
    memory.availPhys -= 1024;  // the bar moves, its whole percent and the texts stay
    backend.advance(1500);
    EXPECT_NE(form->pb1.Position(), 1073741823);
    EXPECT_TRUE(backend.accessibleNotices.empty());
    memory.availPhys = memory.totalPhys / 4;  // 75 %
    backend.advance(1010);  // the first text's notice starts a second that the bar waits out
    std::vector<int> heard;
    for (const auto& notice : backend.accessibleNotices)
        if (notice.child == 4) heard.push_back(notice.state.percent);
    EXPECT_EQ(heard, std::vector<int>{75});
}

TEST_F(AccessibilityTest, WithNobodyListeningNoNoticeIsBuiltAndNoTimerStarts) {
    startSeen();
    const std::vector<TimerId> timers = backend.runningTimers();
    changeOnEverySample();
    backend.advance(3000);
    EXPECT_GT(backend.listeningAsked, 0);
    EXPECT_TRUE(backend.accessibleNotices.empty());
    EXPECT_EQ(backend.runningTimers(), timers);
}

struct PercentCase {
    int min, max, position, percent;
};

TEST(WholePercent, RoundsTheShareToTheNearestWholePercent) {
    const PercentCase cases[] = {
        {0, 100, 50, 50},
        {0, 0, 0, 0},
        {0, 3, 1, 33},
        {0, 3, 2, 67},
        {0, 200, 1, 1},
        {0, 200, 0, 0},
        {0, INT_MAX, INT_MAX, 100},
        {0, INT_MAX, INT_MAX / 2, 50},
        {10, 20, 5, 0},
        {10, 20, 25, 100},
    };
    for (const PercentCase& c : cases)
        EXPECT_EQ(wholePercent(c.min, c.max, c.position), c.percent)
            << c.min << ".." << c.max << " at " << c.position;
}

}  // namespace
}  // namespace qm
