#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "widget_fixture.h"

namespace qm {
namespace {

TEST_F(WidgetTest, EachReadoutTickWritesTheFourTextsAndTheBarFromAFreshSample) {
    start();
    backend.advance(10);
    EXPECT_EQ(form->lbl1.Caption(), "Used : 1024.00 MB");
    EXPECT_EQ(form->lbl3.Caption(), "Total : 2048.00 MB");
    EXPECT_EQ(form->lbl2.Caption(), "50.00%");
    EXPECT_EQ(form->lbl4.Caption(), "PF : 1024.00/4096.00 MB");
    EXPECT_EQ(form->pb1.Max(), 2147483647);
    EXPECT_EQ(form->pb1.Position(), 1073741823);

    memory = {1073741824, 0, 1048576, 2097152};
    backend.advance(10);
    EXPECT_EQ(form->lbl1.Caption(), "Used : 1024.00 MB");
    EXPECT_EQ(form->lbl3.Caption(), "Total : 1024.00 MB");
    EXPECT_EQ(form->lbl2.Caption(), "100.00%");
    EXPECT_EQ(form->lbl4.Caption(), "PF : -1.00/1.00 MB");
    EXPECT_EQ(form->pb1.Position(), form->pb1.Max());
}

// Equal figures and an equal bar would be written again: the tick ends before them.
TEST_F(WidgetTest, AnUnchangedSampleRepaintsNothingAndPassesNothingToTheBar) {
    start();
    backend.advance(10);
    backend.invalidated.clear();
    backend.progressRanges.clear();
    backend.progressPositions.clear();
    EXPECT_EQ(backend.unchangedTicks, 0u) << "the first tick shows its sample";
    backend.advance(30);
    EXPECT_TRUE(backend.invalidated.empty());
    EXPECT_TRUE(backend.progressRanges.empty());
    EXPECT_TRUE(backend.progressPositions.empty());
    EXPECT_EQ(form->lbl2.Caption(), "50.00%");
    // Each of these ticks tells the platform that it changed nothing, and with what status.
    EXPECT_EQ(backend.unchangedTicks, 3u);
    EXPECT_EQ(backend.lastUnchanged, memory);
    // The next new sample is written in full again, and is not called unchanged.
    memory.availPhys = memory.totalPhys;
    backend.advance(10);
    EXPECT_EQ(form->lbl2.Caption(), ".00%");
    EXPECT_EQ(backend.progressPositions, (std::vector<int>{0}));
    EXPECT_EQ(backend.unchangedTicks, 3u);
}

TEST_F(WidgetTest, AChangedTextResizesItsLabelAndRepaintsOldAndNewRectangles) {
    start();
    backend.advance(10);
    const Rect before = form->lbl1.BoundsRect();
    backend.invalidated.clear();
    memory.availPhys = memory.totalPhys - 5242;  // "Used : .00 MB": shorter
    backend.advance(10);
    const Rect after = form->lbl1.BoundsRect();
    EXPECT_EQ(after.left, 24);
    EXPECT_EQ(after.top, 56);
    EXPECT_LT(after.width, before.width);
    EXPECT_EQ(after.width, backend.textExtent(form->lbl1.Font(), "Used : .00 MB").width);
    // lbl1 and lbl2 changed; lbl3 and lbl4 did not. "Used : " stays where it was and is not
    // repainted; everything from the figure to past the old right edge is.
    ASSERT_EQ(backend.invalidated.size(), 2u);
    const Rect repainted = backend.invalidated[0];
    const int head = backend.textExtent(form->lbl1.Font(), "Used : ").width;
    EXPECT_GT(repainted.left, before.left + head / 2);
    EXPECT_LE(repainted.left, before.left + head);
    EXPECT_GE(repainted.right(), before.right());
    EXPECT_EQ(repainted.top, before.top);
    EXPECT_EQ(repainted.height, before.height);
}

TEST_F(WidgetTest, TheRegionalSeparatorTakesEffectAtTheFirstTickAfterTheChangeNotice) {
    start();
    backend.advance(10);
    // Moved in from a string of its own: GCC 12 at -O3 takes a literal assigned into a
    // string's buffer for an overlapping copy.
    backend.separator = std::string(",");
    backend.advance(10);
    EXPECT_EQ(form->lbl2.Caption(), "50.00%");
    const std::uint64_t unchanged = backend.unchangedTicks;
    backend.sink->notify(SettingsChanged{});
    backend.advance(10);
    // The same sample, written with the new separator: that tick did change the panel.
    EXPECT_EQ(backend.unchangedTicks, unchanged);
    EXPECT_EQ(form->lbl1.Caption(), "Used : 1024,00 MB");
    EXPECT_EQ(form->lbl3.Caption(), "Total : 2048,00 MB");
    EXPECT_EQ(form->lbl2.Caption(), "50,00%");
    EXPECT_EQ(form->lbl4.Caption(), "PF : 1024,00/4096,00 MB");
}

TEST_F(WidgetTest, MovingOverTheBarCopiesThePercentIntoItsHint) {
    start();
    EXPECT_EQ(backend.sink->hintAt({30, 30}), "");
    backend.advance(10);
    backend.sink->notify(ProgressBarMouseMove{0, {5, 5}});
    EXPECT_EQ(backend.sink->hintAt({30, 30}), "50.00%");
    // The hint keeps the text of the latest movement.
    memory.availPhys = memory.totalPhys;
    backend.advance(10);
    EXPECT_EQ(form->lbl2.Caption(), ".00%");
    EXPECT_EQ(backend.sink->hintAt({30, 30}), "50.00%");
    EXPECT_EQ(backend.sink->hintAt({280, 80}), "About Quellmark");
    EXPECT_EQ(backend.sink->hintAt({10, 120}), "");
}

TEST_F(WidgetTest, AFailingSampleIsReportedOnceWhileItsBoxIsOpenAndTheReadoutGoesOn) {
    bool failing = true;
    backend.memorySource = [&] {
        if (failing) throw std::runtime_error("Cannot read /proc/meminfo: gone");
        return memory;
    };
    backend.onMessageBox = [&](const HeadlessBackend::MessageBoxCall&) { backend.advance(100); };
    start();
    backend.advance(10);
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_EQ(backend.messageBoxes[0].text, "Cannot read /proc/meminfo: gone.");
    EXPECT_EQ(backend.messageBoxes[0].caption, "Quellmark");
    EXPECT_EQ(backend.messageBoxes[0].icon, MessageIcon::Stop);
    EXPECT_EQ(form->lbl1.Caption(), "lbl1");
    // The fade went on inside the box's loop.
    EXPECT_GE(form->AlphaBlendValue(), 50);
    failing = false;
    backend.onMessageBox = nullptr;
    backend.advance(10);
    EXPECT_EQ(form->lbl1.Caption(), "Used : 1024.00 MB");
}

}  // namespace
}  // namespace qm
