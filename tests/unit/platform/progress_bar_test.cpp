/*
 * Checks that a progress bar on a form refuses a maximum below its minimum and keeps its state,
 * while a maximum equal to the minimum is taken.
 */
#include "platform/framework/progress_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/framework/application.h"
#include "platform/port/exception.h"
#include "platform/framework/form.h"
#include "platform/headless/headless_backend.h"

namespace qm {
namespace {

class ProgressBarTest : public testing::Test {
  protected:
    ProgressBarTest() : application(backend), form(application) {
        form.setProgressBar(&bar);
        bar.createHandle();
    }

    HeadlessBackend backend;
    TApplication application;
    TForm form;
    TProgressBar bar;
};

TEST_F(ProgressBarTest, AMaximumBelowTheMinimumIsRefusedAndChangesNothing) {
    bar.setPosition(40);
    // A copy of the ranges sent so far, so that even a repeated, unchanged range sent during the
    // refused call would show as a longer list.
    const auto rangesBefore = backend.progressRanges;
    try {
        bar.setMax(-1);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "TProgressBar property out of range");
    }
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(bar.Position(), 40);
    EXPECT_EQ(backend.progressRanges, rangesBefore);
    // The minimum itself is a valid maximum: an empty range.
    bar.setMax(0);
    EXPECT_EQ(bar.Max(), 0);
    // The empty range must reach the platform as well, not just the bar's own property.
    EXPECT_EQ(backend.progressRanges.back(), (std::pair{0, 0}));
}

}  // namespace
}  // namespace qm
