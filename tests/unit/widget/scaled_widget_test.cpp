#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "platform/framework/application.h"
#include "platform/headless/headless_backend.h"
#include "platform/scaling/scaled_backend.h"
#include "widget/form1.h"

namespace qm {
namespace {

// What the widget gives at each scale, in the device's pixels, on a 1920 x 1080 primary display:
// the start corner 20 and 60 design pixels in from its corner, and the 10-point hint font.
struct ScaleRow {
    double scale;
    Rect start;
    int hintHeight;
};

constexpr ScaleRow kScales[] = {
    {1.0, {1572, 877, 328, 143}, -13},
    {1.25, {1485, 826, 410, 179}, -16},
    {1.5, {1398, 776, 492, 215}, -20},
    {2.0, {1224, 674, 656, 286}, -26},
};

constexpr Rect kWorkArea{0, 0, 1920, 1040};
constexpr Rect kRightMonitor{1920, 0, 1920, 1080};
constexpr Rect kRightWorkArea{1920, 0, 1920, 1040};

// Draws nothing, keeps the size of each picture drawn.
struct PictureSizes final : Canvas {
    std::vector<Size> drawn;
    void fillRect(const Rect&, Rgb) override {}
    void drawBitmap(const Bitmap& picture, Point, const Rect&) override {
        drawn.push_back({picture.width, picture.height});
    }
    void drawText(Point, std::string_view, const FontRequest&) override {}
};

// The real widget above the scaling seam, the headless backend below it in device pixels: every
// event and every observation here is in device pixels, as on a scaled Windows desktop.
class ScaledWidget {
  public:
    explicit ScaledWidget(const ScaleRow& row) : row_(row) {
        device.memorySource = [this] { return memory; };
        device.monitors = {{{0, 0, 1920, 1080}, kWorkArea}};
        device.scale = DisplayScale(row.scale);
    }

    void start() {
        application = std::make_unique<TApplication>(seam);
        application->setTitle("Quellmark");
        application->CreateForm(form);
        form->show();
        device.advance(10);
        device.moves.clear();
    }

    double s() const { return row_.scale; }
    const ScaleRow& row() const { return row_; }
    int px(double design) const { return static_cast<int>(std::lround(design * s())); }
    Point at() const { return {device.windowBounds.left, device.windowBounds.top}; }
    Point client(Point screen) const { return {screen.x - at().x, screen.y - at().y}; }

    void press(Point screen, MouseButton button = MouseButton::Left) {
        pointer = screen;
        device.sink->notify(MouseDown{button, 0, client(screen)});
    }
    void moveTo(Point screen) {
        pointer = screen;
        device.sink->notify(MouseMove{0, client(screen)});
    }
    void release(MouseButton button = MouseButton::Left) {
        device.sink->notify(MouseUp{button, 0, client(pointer)});
    }
    // Drags from the uncovered skin until the window's top-left corner aims at `target`.
    void dragTowards(Point target) {
        const Point grip{at().x + px(200), at().y + px(120)};
        press(grip);
        moveTo({target.x + grip.x - at().x, target.y + grip.y - at().y});
        release();
    }

    // The skin as the window shows it at this scale.
    Bitmap shownSkin() const {
        return s() == 1.0 ? form->skinPicture : form->skinPicture.redraw(s());
    }

    MemoryStatus memory{2147483647, 1073741824, 4294967295, 3221225472};
    HeadlessBackend device;
    ScaledBackend seam{device};
    std::unique_ptr<TApplication> application;
    TForm1* form = nullptr;
    Point pointer;

  private:
    ScaleRow row_;
};

void startsAtTheStartCornerOfTheScale(ScaledWidget& w) {
    w.start();
    EXPECT_EQ(w.device.windowBounds, w.row().start);
    ASSERT_TRUE(w.device.appliedHintFont);
    EXPECT_EQ(w.device.appliedHintFont->height, w.row().hintHeight);
    EXPECT_TRUE(w.device.moves.empty());
}

// The window was placed for the system's scale but made on a monitor of the scale under test.
void madeAtAnotherScaleStartsAtThatScalesCorner(ScaledWidget& w) {
    w.device.scale = DisplayScale();
    w.device.madeAtScale = DisplayScale(w.s());
    w.start();
    EXPECT_EQ(w.device.windowBounds, w.row().start);
    EXPECT_EQ(w.device.appliedHintFont->height, w.row().hintHeight);
    EXPECT_EQ(w.device.progressBounds, w.seam.scale().toDevice(Rect{24, 24, 225, 25}));
    // The first drag step starts from where the window is, not from an older scale's place.
    w.dragTowards({w.at().x - 300, w.at().y - 200});
    EXPECT_NEAR(w.at().x, w.row().start.left - 300, 2);
    EXPECT_NEAR(w.at().y, w.row().start.top - 200, 2);
}

void dragsSnapToEachEdge(ScaledWidget& w) {
    w.start();
    w.dragTowards({w.px(5), 300});
    EXPECT_EQ(w.at().x, kWorkArea.left);
    w.dragTowards({w.px(15), w.px(5)});
    EXPECT_GE(w.at().x, w.px(14));
    EXPECT_EQ(w.at().y, kWorkArea.top);
    w.dragTowards({kWorkArea.right() - w.device.windowBounds.width - w.px(5), 300});
    EXPECT_EQ(w.device.windowBounds.right(), kWorkArea.right());
    w.dragTowards({400, kWorkArea.bottom() - w.device.windowBounds.height - w.px(5)});
    EXPECT_EQ(w.device.windowBounds.bottom(), kWorkArea.bottom());
    w.dragTowards({400, kWorkArea.bottom() - w.device.windowBounds.height - w.px(15)});
    EXPECT_LE(w.device.windowBounds.bottom(), kWorkArea.bottom() - w.px(14));
}

void hintsShowOverTheAboutPictureAndEachCornerOfTheBar(ScaledWidget& w) {
    w.start();
    w.device.sink->notify(ProgressBarMouseMove{0, {1, 1}});
    const std::string percent = w.form->lbl2.Caption();
    ASSERT_FALSE(percent.empty());
    EXPECT_EQ(w.device.sink->hintAt({w.px(287), w.px(84)}), "About Quellmark");
    EXPECT_EQ(w.device.sink->hintAt({w.px(257), w.px(57)}), "About Quellmark");
    EXPECT_EQ(w.device.sink->hintAt({w.px(256) - 1, w.px(84)}), "");
    const Rect bar = w.device.progressBounds;
    for (const Point corner :
         {Point{bar.left, bar.top}, Point{bar.right() - 1, bar.top},
          Point{bar.left, bar.bottom() - 1}, Point{bar.right() - 1, bar.bottom() - 1}}) {
        EXPECT_EQ(w.device.sink->hintAt(corner), percent) << corner.x << "," << corner.y;
    }
    EXPECT_EQ(w.device.sink->hintAt({bar.left - 1, bar.top}), "");
    EXPECT_EQ(w.device.sink->hintAt({bar.left, bar.bottom()}), "");
}

// Every device pixel of the panel's corners, above the bar and below the labels, starts a drag
// exactly where the shown skin is not magenta; the outermost one also takes the context menu.
void theShownOutlineIsHitToTheDevicePixel(ScaledWidget& w) {
    w.start();
    const Bitmap skin = w.shownSkin();
    const Rect window = w.device.windowBounds;
    int visible = 0;
    for (int y = 0; y < window.height; ++y) {
        if (y >= w.px(22) && y < w.px(125)) continue;
        for (int x = 0; x < window.width; ++x) {
            if (x >= w.px(22) && x < w.px(300)) continue;
            const bool seen = skin.pixel(x, y) != kFuchsia;
            visible += seen;
            w.device.sink->notify(MouseDown{MouseButton::Left, 0, Point{x, y}});
            EXPECT_EQ(w.form->drag().flag, seen ? 1 : 0) << x << "," << y;
            w.device.sink->notify(MouseUp{MouseButton::Left, 0, Point{x, y}});
        }
    }
    EXPECT_GT(visible, 0);
    Point outermost{-1, -1};
    for (int y = 0; y < window.height && outermost.y < 0; ++y)
        for (int x = 0; x < window.width && outermost.y < 0; ++x)
            if (skin.pixel(x, y) != kFuchsia) outermost = {x, y};
    w.device.sink->notify(MouseDown{MouseButton::Right, 0, outermost});
    EXPECT_EQ(w.form->drag().flag, 1);
    w.device.sink->notify(MouseUp{MouseButton::Right, 0, outermost});
    const Point screen{window.left + outermost.x, window.top + outermost.y};
    w.device.sink->notify(ContextMenu{screen});
    ASSERT_EQ(w.device.menus.size(), 1u);
    EXPECT_LE(std::abs(w.device.menus[0].at.x - screen.x), 1);
    EXPECT_LE(std::abs(w.device.menus[0].at.y - screen.y), 1);
}

// A change in the hundredths repaints the device columns from the changed figure on, and not
// the head of the line.
void aCaptionRepaintsOnlyItsChangedColumns(ScaledWidget& w) {
    w.start();
    const std::string before = w.form->lbl1.Caption();
    w.memory.availPhys -= 20 * 1024;
    w.device.invalidated.clear();
    w.device.advance(10);
    const std::string after = w.form->lbl1.Caption();
    ASSERT_NE(before, after);
    const auto head = static_cast<int>(
        std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first -
        before.begin());
    ASSERT_GT(head, 4);
    // The headless font: every glyph half the character height wide.
    const int glyph = (w.px(11) + 1) / 2;
    const int left = w.px(24);
    const int row = w.px(56);
    const Rect* repaint = nullptr;
    for (const Rect& r : w.device.invalidated)
        if (r.contains({r.left, row})) repaint = &r;
    ASSERT_NE(repaint, nullptr);
    EXPECT_GT(repaint->left, left + (head - 1) * glyph);
    EXPECT_LE(repaint->left, left + head * glyph);
    EXPECT_GE(repaint->right(), left + (head + 1) * glyph);
}

// The window reaches a monitor of the scale under test a few pixels off an edge: it takes the
// new size and snaps against the monitor it is now on, with the pictures drawn for it.
void aScaleChangeNearAnEdgeSnapsOnTheNewMonitor(ScaledWidget& w) {
    w.device.scale = DisplayScale();
    w.device.monitors.push_back({kRightMonitor, kRightWorkArea});
    w.start();
    w.device.changeScale(DisplayScale(w.s()), {kRightMonitor.left + w.px(4), 500});
    EXPECT_EQ(w.device.windowBounds.width, w.row().start.width);
    EXPECT_EQ(w.device.windowBounds.height, w.row().start.height);
    EXPECT_EQ(w.at().x, kRightMonitor.left);
    EXPECT_EQ(w.device.appliedHintFont->height, w.row().hintHeight);
    EXPECT_EQ(w.device.progressBounds, w.seam.scale().toDevice(Rect{24, 24, 225, 25}));
    EXPECT_EQ(w.device.helpCursorArea, w.seam.scale().toDevice(Rect{256, 56, 65, 57}));
    EXPECT_EQ(w.form->Left(), w.seam.scale().toDesign(kRightMonitor.left));
    const Rect window = w.device.windowBounds;
    EXPECT_FALSE(w.device.invalidated.empty());
    PictureSizes canvas;
    w.device.sink->paint(canvas, {0, 0, window.width, window.height});
    ASSERT_FALSE(canvas.drawn.empty());
    EXPECT_EQ(canvas.drawn[0], (Size{w.shownSkin().width, w.shownSkin().height}));
    // Back near the right edge of the first monitor.
    w.device.changeScale(DisplayScale(w.s()),
                         {kWorkArea.right() - window.width - w.px(6), kWorkArea.top + w.px(3)});
    EXPECT_EQ(w.device.windowBounds.right(), kWorkArea.right());
    EXPECT_EQ(w.at().y, kWorkArea.top);
}

struct Case {
    const char* name;
    void (*run)(ScaledWidget&);
};

constexpr Case kCases[] = {
    {"StartCorner", startsAtTheStartCornerOfTheScale},
    {"MadeAtAnotherScale", madeAtAnotherScaleStartsAtThatScalesCorner},
    {"DragSnapsToEachEdge", dragsSnapToEachEdge},
    {"Hints", hintsShowOverTheAboutPictureAndEachCornerOfTheBar},
    {"OutlineHit", theShownOutlineIsHitToTheDevicePixel},
    {"CaptionColumns", aCaptionRepaintsOnlyItsChangedColumns},
    {"ScaleChangeNearAnEdge", aScaleChangeNearAnEdgeSnapsOnTheNewMonitor},
};

class AtEachScale : public testing::TestWithParam<std::tuple<ScaleRow, Case>> {};

TEST_P(AtEachScale, TheWidgetLooksAndBehavesAsAtTheDesignScale) {
    ScaledWidget widget(std::get<0>(GetParam()));
    std::get<1>(GetParam()).run(widget);
}

INSTANTIATE_TEST_SUITE_P(Seam, AtEachScale,
                         testing::Combine(testing::ValuesIn(kScales), testing::ValuesIn(kCases)),
                         [](const testing::TestParamInfo<AtEachScale::ParamType>& info) {
                             const auto percent =
                                 static_cast<int>(std::lround(std::get<0>(info.param).scale * 100));
                             return std::string(std::get<1>(info.param).name) + "At" +
                                    std::to_string(percent);
                         });

}  // namespace
}  // namespace qm
