#include "platform/framework/label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "platform/framework/application.h"
#include "platform/framework/caption_change.h"
#include "platform/framework/form.h"
#include "platform/headless/headless_backend.h"
#include "platform/scaling/scaled_backend.h"

namespace qm {
namespace {

const FontRequest kSmall{"Trebuchet MS", -11, kWhite, true};
const FontRequest kLarge{"Trebuchet MS", -20, kWhite, true};

// A proportional stand-in for a font with figures of one width, as fonts have them: a character's
// width depends on it and on a zoom the test turns, as a platform's text does at another
// resolution where it scales itself.
class ProportionalBackend final : public HeadlessBackend {
  public:
    int zoom = 0;

    Size textExtent(const FontRequest& font, std::string_view utf8) override {
        int width = 0;
        for (const char c : utf8) width += widthOf(font, c);
        return {width, -font.height + 3};
    }

  private:
    int widthOf(const FontRequest& font, char c) const {
        const int varying = c >= '0' && c <= '9' ? 2 : static_cast<unsigned char>(c) % 5;
        return -font.height / 2 + varying + zoom;
    }
};

class LabelTest : public testing::Test {
  protected:
    LabelTest() {
        label.setBounds({24, 56, 0, 0});
        label.setFont(kSmall);
        form.addControl(&label);
        form.createHandle();
    }

    // What measuring both captions now gives for the change from the label's caption and
    // rectangle to `after`: the columns that may differ, across the rows of both rectangles.
    Rect freshRepaint(std::string_view after) {
        const FontRequest& font = label.Font();
        const auto width64 = [&](std::string_view text) { return seam.textAdvance64(font, text); };
        const Rect before = label.BoundsRect();
        const Size extent = seam.textExtent(font, after);
        const ChangedColumns columns = changedColumns(width64, font, label.Caption(), after,
                                                      std::max(before.width, extent.width));
        const Rect rows = unite(before, {before.left, before.top, extent.width, extent.height});
        return {before.left + columns.from, rows.top, columns.to - columns.from, rows.height};
    }

    ProportionalBackend device;
    ScaledBackend seam{device};
    TApplication application{seam};
    TForm form{application};
    TLabel label;
};

struct Between {
    const char* what;
    std::function<void(LabelTest&, ProportionalBackend&, TLabel&, TForm&)> happen;
};

// Whatever came between the caption's own change and the next one, the next repaints what a
// fresh measurement of both captions says: advances kept from the caption's own change serve
// only while they are what measuring it again would give.
TEST_F(LabelTest, AChangeRepaintsTheColumnsThatMeasuringBothCaptionsNowGives) {
    const Between cases[] = {
        {"nothing", [](auto&, auto&, auto&, auto&) {}},
        {"a new font", [](auto&, auto&, TLabel& l, auto&) { l.setFont(kLarge); }},
        {"a caption set without a form",
         [](auto&, auto&, TLabel& l, TForm& f) {
             l.setParent(nullptr);
             l.setCaption("Free : 1234.00 MB");
             l.setParent(&f);
         }},
        {"a change of scale that the platform makes itself",
         [](auto&, ProportionalBackend& d, auto&, auto&) {
             d.zoom = 2;
             d.changeScale(DisplayScale(), {100, 100});
         }},
        {"a change of scale at the seam",
         [](auto&, ProportionalBackend& d, auto&, auto&) {
             d.changeScale(DisplayScale(2.0), {100, 100});
         }},
        {"a change of scale, a caption there, and back",
         [](auto&, ProportionalBackend& d, TLabel& l, auto&) {
             d.changeScale(DisplayScale(1.5), {100, 100});
             l.setCaption("Used : 1234.00 MB");
             d.changeScale(DisplayScale(), {100, 100});
         }},
    };
    // Changes at the same place as the one before, one place further left, and elsewhere.
    const char* const nexts[] = {"Used : 1274.00 MB", "Used : 1534.00 MB", "Used : 999.00 MB",
                                 "PF : 1.50/2.00 MB"};
    for (const Between& between : cases) {
        for (const char* next : nexts) {
            SCOPED_TRACE(std::string(between.what) + " then \"" + next + "\"");
            device.changeScale(DisplayScale(), {100, 100});
            device.zoom = 0;
            label.setFont(kSmall);
            label.setCaption("Used : 1204.00 MB");
            label.setCaption("Used : 1234.00 MB");
            between.happen(*this, device, label, form);
            const Rect expected = seam.scale().toDevice(freshRepaint(next));
            device.invalidated.clear();
            label.setCaption(next);
            ASSERT_EQ(device.invalidated.size(), 1u);
            EXPECT_EQ(device.invalidated[0], expected);
        }
    }
}

}  // namespace
}  // namespace qm
