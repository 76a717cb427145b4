// The headless widget through ten million readout ticks and a thousand fade cycles, built with
// AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer: any memory error, undefined
// operation or leak fails the run, and the resident memory must stay flat after the warm-up.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/framework/application.h"
#include "platform/headless/headless_backend.h"
#include "readout/readout.h"
#include "widget/form1.h"

namespace qm {
namespace {

constexpr int kRounds = 1000;
constexpr std::uint64_t kTicksPerRound = 10'000;
constexpr int kWarmUpRounds = 10;
// Sanitizer bookkeeping may settle a little after the warm-up; real growth is far larger
// (a single byte kept per tick is 10 MB).
constexpr std::uint64_t kSlackBytes = std::uint64_t{2} << 20;
constexpr std::uint64_t kTotalPhys = std::uint64_t{16} << 30;
constexpr std::uint64_t kTotalPageFile = std::uint64_t{8} << 30;

// Read without the heap: the measurement must not be what grows.
std::uint64_t residentBytes() {
    char text[128];
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    const ssize_t n = fd < 0 ? -1 : ::read(fd, text, sizeof text);
    if (fd >= 0) ::close(fd);
    if (n <= 0) return 0;
    const char* end = text + n;
    const char* resident = std::find(static_cast<const char*>(text), end, ' ');
    std::uint64_t pages = 0;
    std::from_chars(resident == end ? end : resident + 1, end, pages);
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// Records the texts a paint draws; the pictures and fills are not looked at.
class TextCanvas : public Canvas {
  public:
    void fillRect(const Rect&, Rgb) override {}
    void drawBitmap(const Bitmap&, Point, const Rect&) override {}
    void drawText(Point, std::string_view utf8, const FontRequest&) override {
        texts.emplace_back(utf8);
    }
    std::vector<std::string> texts;
};

class EnduranceTest : public testing::Test {
  protected:
    EnduranceTest() {
        backend.memorySource = [this] { return nextSample(); };
        application.setTitle("Quellmark");
        application.CreateForm(form);
        form->show();
    }

    // A sample that differs from the one before by 4 MiB of physical memory and of page file,
    // so that every tick rewrites the used, percent and page-file captions, and their widths
    // change now and then.
    MemoryStatus nextSample() {
        const std::uint64_t step = (samples++ % 1500) << 22;
        last = {kTotalPhys, (std::uint64_t{2} << 30) + step, kTotalPageFile, kTotalPageFile - step};
        return last;
    }

    // Fade-in from 0 to 220, then fade-out from 220 to 0, each 44 steps of 10 ms; the readout
    // timer ticks alongside.
    void fadeCycle() {
        form->tmr2.setEnabled(true);
        backend.advance(440);
        ASSERT_EQ(form->AlphaBlendValue(), 220);
        ASSERT_FALSE(form->tmr2.Enabled());
        form->tmr3.setEnabled(true);
        backend.advance(440);
        ASSERT_EQ(form->AlphaBlendValue(), 0);
        ASSERT_FALSE(form->tmr3.Enabled());
    }

    // The records of the headless backend would grow with every call; clearing keeps their
    // storage, so only the widget's own memory can grow.
    void forgetRecords() {
        backend.layered.clear();
        backend.invalidated.clear();
        backend.progressPositions.clear();
        backend.progressRanges.clear();
    }

    HeadlessBackend backend;
    TApplication application{backend};
    TForm1* form = nullptr;
    std::uint64_t samples = 0;
    MemoryStatus last;
};

TEST_F(EnduranceTest, TenMillionTicksAndAThousandFadeCyclesKeepMemoryFlat) {
    // The start-up fade-in leaves the readout timer running alone.
    backend.advance(440);
    ASSERT_EQ(form->AlphaBlendValue(), 220);
    ASSERT_EQ(backend.runningTimers().size(), 1u);
    const TimerId readout = backend.runningTimers().front();
    form->tmr3.setEnabled(true);
    backend.advance(440);
    ASSERT_EQ(form->AlphaBlendValue(), 0);

    std::uint64_t baseline = 0;
    std::uint64_t highest = 0;
    const std::uint64_t samplesBefore = samples;
    for (int round = 0; round < kRounds; ++round) {
        const std::uint64_t roundStart = samples;
        fadeCycle();
        if (HasFatalFailure()) return;
        while (samples - roundStart < kTicksPerRound) backend.tick(readout);
        forgetRecords();
        if (round + 1 == kWarmUpRounds) baseline = residentBytes();
        if (round + 1 > kWarmUpRounds) highest = std::max(highest, residentBytes());
    }

    ASSERT_GT(baseline, 0u) << "/proc/self/statm is unreadable";
    const std::uint64_t growth = highest > baseline ? highest - baseline : 0;
    std::printf(
        "endurance: %llu readout ticks, %d fade cycles; resident %.2f MiB after the "
        "warm-up, at most %.2f MiB after it (growth %.1f KiB)\n",
        static_cast<unsigned long long>(samples - samplesBefore), kRounds,
        static_cast<double>(baseline) / (1 << 20), static_cast<double>(highest) / (1 << 20),
        static_cast<double>(growth) / 1024);
    EXPECT_EQ(samples - samplesBefore, kRounds * kTicksPerRound);
    EXPECT_LE(growth, kSlackBytes);
    EXPECT_TRUE(backend.messageBoxes.empty()) << backend.messageBoxes.front().text;

    // What the window shows is the last sample.
    const Readout expected = computeReadout(last, application.DecimalSeparator());
    EXPECT_EQ(form->lbl1.Caption(), expected.used);
    EXPECT_EQ(form->lbl2.Caption(), expected.percent);
    EXPECT_EQ(form->lbl4.Caption(), expected.pageFile);
    TextCanvas canvas;
    form->paint(canvas, {0, 0, form->Width(), form->Height()});
    for (const std::string* caption :
         {&expected.used, &expected.total, &expected.percent, &expected.pageFile}) {
        EXPECT_NE(std::find(canvas.texts.begin(), canvas.texts.end(), *caption), canvas.texts.end())
            << *caption << " is not painted";
    }
}

}  // namespace
}  // namespace qm
