/*
 * Checks how errors thrown inside TApplication::guard reach the user. The guard catches the
 * exception, errorReportText finishes its message, and the headless backend records the box
 * instead of showing it. The tests count those boxes to see which failures are held back: those
 * raised while a box is open, and repeats from the same source.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/framework/application.h"
#include "platform/port/error_text.h"
#include "platform/headless/headless_backend.h"

namespace qm {
namespace {

TEST(ErrorReportText, AddsAFullStopAfterCharactersAboveIt) {
    struct Case {
        const char* message;
        const char* shown;
    };
    // The last byte decides: '/' is just above '.' and gets a stop, '-' is just below and gets
    // none. The final byte of "é" must count as unsigned, or it would fall below.
    const Case cases[] = {
        {"", ""},
        {"Not enough timers available", "Not enough timers available."},
        {"Done.", "Done."},
        {"Really!", "Really!"},
        {"value -", "value -"},
        {"ends in a digit 7", "ends in a digit 7."},
        {"path/", "path/."},
        {"(note)", "(note)"},
        {"caf\xC3\xA9", "caf\xC3\xA9."},
    };
    for (const Case& c : cases) EXPECT_EQ(errorReportText(c.message), c.shown) << c.message;
}

TEST(ErrorReport, ShowsOneStopBoxCaptionedWithTheTitleAndNeverStacks) {
    HeadlessBackend backend;
    TApplication application(backend);
    application.setTitle("Quellmark");
    int nested = 0;
    // Runs inside the first report, while its box still counts as open.
    backend.onMessageBox = [&](const HeadlessBackend::MessageBoxCall&) {
        // Errors raised while the box is open (a failing timer, say) are not shown again.
        application.guard([&] {
            ++nested;
            throw std::runtime_error("again");
        });
    };
    application.guard([] { throw std::runtime_error("Cannot read memory status"); });
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_EQ(backend.messageBoxes[0].text, "Cannot read memory status.");
    EXPECT_EQ(backend.messageBoxes[0].caption, "Quellmark");
    EXPECT_EQ(backend.messageBoxes[0].icon, MessageIcon::Stop);
    // The inner action did run and throw, so the single box is due to suppression.
    EXPECT_EQ(nested, 1);

    // Once the box is closed, the next error is reported again.
    application.guard([] { throw std::runtime_error("later"); });
    EXPECT_EQ(backend.messageBoxes.size(), 2u);
}

// Each step: which source runs, what it throws (nothing: it completes), and how many boxes have
// been shown afterwards.
TEST(ErrorReport, AFailureRepeatingItsSourcesLastReportIsShownOnlyAfterThatSourceCompleted) {
    HeadlessBackend backend;
    TApplication application(backend);
    // Only the addresses matter, as the identities of two sources; the equal values play no part.
    const int a = 0;
    const int b = 0;
    struct Step {
        const int* source;
        const char* error;
        std::size_t boxes;
    };
    // Each source remembers just its last report: b completing does not clear a's "bad", and after
    // "worse" a's "bad" counts as new. Near the end, a's completion leaves b's "bad" held back
    // until b itself completes.
    const Step steps[] = {
        {&a, "bad", 1},   {&a, "bad", 1},   {&b, nullptr, 1}, {&a, "bad", 1},   {&b, "bad", 2},
        {&a, "worse", 3}, {&a, "worse", 3}, {&a, "bad", 4},   {&a, nullptr, 4}, {&a, "bad", 5},
        {&b, "bad", 5},   {&b, nullptr, 5}, {&b, "bad", 6},
    };
    int index = 0;
    for (const Step& step : steps) {
        application.guard({step.source, 0}, [&] {
            if (step.error) throw std::runtime_error(step.error);
        });
        EXPECT_EQ(backend.messageBoxes.size(), step.boxes) << "step " << index;
        ++index;
    }
}

}  // namespace
}  // namespace qm
