/*
 * Pins down the arithmetic between design pixels and device pixels, and the layers that apply it
 * in both directions. Events come up through ScaledWindowSink, which divides their points by the
 * scale before the wrapped sink sees them. Drawing goes down through ScaledCanvas, which
 * multiplies positions, clips and font heights and takes its bitmaps from ScaledPictures.
 * LastEvent and RecordingCanvas sit at the far ends and keep what arrives, so the tests read their
 * results there.
 */
#include "platform/port/display_scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/port/client_point.h"
#include "platform/scaling/scaled_canvas.h"
#include "platform/scaling/scaled_pictures.h"
#include "platform/scaling/scaled_window_sink.h"

namespace qm {
namespace {

TEST(DisplayScale, MapsDesignPixelsToTheNearestDevicePixelAndBackExactly) {
    struct Case {
        double scale;
        int design;
        int device;
    };
    // Halves round up, towards the larger number, on both sides of zero: 143 × 1.5 = 214.5 gives
    // 215, while -3 × 1.5 = -4.5 gives -4.
    const Case cases[] = {
        {1.0, 328, 328}, {1.25, 328, 410}, {1.5, 143, 215}, {1.5, 328, 492}, {1.75, 143, 250},
        {2.0, 143, 286}, {3.0, 328, 984},  {1.5, -3, -4},   {1.5, 1, 2},     {1.25, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " " + std::to_string(c.design));
        const DisplayScale scale(c.scale);
        EXPECT_EQ(scale.toDevice(c.design), c.device);
        EXPECT_EQ(scale.toDesign(c.device), c.design);
    }
    // The way back is exact because at scales of 1 or more no two design pixels share a device
    // pixel.
    for (const double s : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0})
        for (int v = -400; v <= 2000; ++v)
            ASSERT_EQ(DisplayScale(s).toDesign(DisplayScale(s).toDevice(v)), v) << s << " " << v;
}

TEST(DisplayScale, RectanglesKeepTilingAndCoveringRectanglesCover) {
    const DisplayScale scale(1.5);
    const Rect a = scale.toDevice(Rect{0, 0, 3, 5});
    const Rect b = scale.toDevice(Rect{3, 0, 3, 5});
    // Edges are mapped, not widths: the shared edge 3 × 1.5 = 4.5 becomes 5 for both, so two equal
    // design widths come out 5 and 4 pixels wide with no gap or overlap.
    EXPECT_EQ(a.right(), b.left);
    // The right edge is 24 + 19 = 43, which maps to 64.5 and so 65; 65 - 36 leaves a width of 29.
    EXPECT_EQ(scale.toDevice(Rect{24, 56, 19, 16}), (Rect{36, 84, 29, 24}));
    for (const Rect device : {Rect{1, 1, 1, 1}, Rect{5, 7, 10, 3}, Rect{0, 0, 492, 215}}) {
        const Rect mapped = scale.toDevice(scale.covering(device));
        // Getting the device rectangle back whole from the intersection means that no pixel of it
        // was lost on the way through design pixels.
        EXPECT_EQ(intersect(mapped, device), device);
    }
    EXPECT_EQ(DisplayScale(1.0).covering(Rect{3, 4, 5, 6}), (Rect{3, 4, 5, 6}));
    // 96 dpi counts as scale 1, so 144 gives 1.5; a dpi of 0 falls back to 1.
    EXPECT_EQ(DisplayScale::fromDpi(144), DisplayScale(1.5));
    EXPECT_EQ(DisplayScale::fromDpi(0), DisplayScale(1.0));
}

TEST(DisplayScale, FontHeightsScaleKeepingTheirSign) {
    const DisplayScale scale(1.5);
    // Font heights round halves away from zero, unlike coordinates: -13.5 becomes -14 here, where
    // a coordinate would become -13. A height and its negative thus scale to the same size.
    EXPECT_EQ(scale.toDevice(FontRequest{"Tahoma", -9, kWhite, false}).height, -14);
    EXPECT_EQ(scale.toDevice(FontRequest{"Trebuchet MS", -11, kLime, true}).height, -17);
    EXPECT_EQ(scale.toDevice(FontRequest{"Tahoma", 13, kRed, true}).height, 20);
    EXPECT_EQ(scale.toDevice(FontRequest{"Tahoma", -11, kRed, true}).face, "Tahoma");
}

// Keeps the last event that reached it.
struct LastEvent final : WindowSink {
    // Empty until the first event; each later one replaces it, so a test must read it before
    // sending the next.
    std::optional<WindowEvent> event;
    void notify(const WindowEvent& e) override { event = e; }
    void paint(Canvas&, const Rect&) override {}
    bool keyDown(int, ShiftState) override { return false; }
    std::string hintAt(Point) override { return {}; }
    Point moveProposed(Point p) override { return p; }
    std::vector<AccessibleChild> accessibleChildren() override { return {}; }
};

// Below the seam at 1.5 every point an event carries is in device pixels; above it, in design
// pixels, the pointer's device pixel kept and the screen point mapped with the rest.
TEST(ScaledWindowSink, EveryPointOfAnEventReachesTheFrameworkInDesignPixels) {
    const DisplayScale scale(1.5);
    std::optional<DisplayScale> rescaled;
    ScaledWindowSink seam(scale, [&](DisplayScale to) { rescaled = to; });
    LastEvent design;
    seam.wrap(design);

    // The device pixel differs from the point on purpose: a seam that recomputed it from (30, 45)
    // instead of keeping it would fail. The scale of 1.0 must be replaced by the seam's own.
    ClientPoint pointer({30, 45}, {31, 46}, DisplayScale(1.0));
    pointer.screen = Point{300, -45};
    const auto expectPointer = [&](const ClientPoint& got) {
        EXPECT_EQ(got.at, (Point{20, 30}));
        EXPECT_EQ(got.device, (Point{31, 46}));
        EXPECT_EQ(got.scale, scale);
        EXPECT_EQ(got.screen, (Point{200, -30}));
    };
    seam.notify(MouseDown{MouseButton::Left, kLeftButton, pointer});
    expectPointer(std::get<MouseDown>(*design.event).client);
    EXPECT_EQ(std::get<MouseDown>(*design.event).shift, kLeftButton);
    seam.notify(MouseUp{MouseButton::Right, 0, pointer});
    expectPointer(std::get<MouseUp>(*design.event).client);
    seam.notify(MouseMove{kShift, pointer});
    expectPointer(std::get<MouseMove>(*design.event).client);

    seam.notify(ProgressBarMouseMove{0, {15, 3}});
    EXPECT_EQ(std::get<ProgressBarMouseMove>(*design.event).barLocal, (Point{10, 2}));
    seam.notify(ContextMenu{Point{1500, 900}});
    EXPECT_EQ(std::get<ContextMenu>(*design.event).screen, (Point{1000, 600}));
    // A menu request that carries no point must stay without one rather than gain a scaled (0, 0).
    seam.notify(ContextMenu{std::nullopt});
    EXPECT_EQ(std::get<ContextMenu>(*design.event).screen, std::nullopt);
    seam.notify(WindowMoved{{-300, 150}, false});
    EXPECT_EQ(std::get<WindowMoved>(*design.event).topLeft, (Point{-200, 100}));
    EXPECT_FALSE(std::get<WindowMoved>(*design.event).settled);
    seam.notify(ScreensChanged{});
    EXPECT_TRUE(std::holds_alternative<ScreensChanged>(*design.event));
    // None of the events so far may have called the rescale callback.
    EXPECT_FALSE(rescaled);

    // A new scale is set before the framework hears of it, in the new scale's pixels.
    seam.notify(DisplayScaleChanged{DisplayScale(2.0), {400, 200}});
    EXPECT_EQ(rescaled, DisplayScale(2.0));
    // Divided by the old scale, 400 / 1.5 would give 267, so 200 shows that the new scale was
    // already in force.
    EXPECT_EQ(std::get<DisplayScaleChanged>(*design.event).topLeft, (Point{200, 100}));
}

// One call as the device canvas received it; pictureWidth stays 0 except for bitmaps, and
// fontHeight except for texts.
struct Drawn {
    std::string what;
    Rect area;
    int pictureWidth = 0;
    int fontHeight = 0;
};

class RecordingCanvas final : public Canvas {
  public:
    void fillRect(const Rect& area, Rgb) override { calls.push_back({"fill", area}); }
    void drawBitmap(const Bitmap& picture, Point at, const Rect& clip) override {
        // The area joins the drawing position with the clip's size, so the clip's own corner is
        // not recorded.
        calls.push_back({"bitmap", {at.x, at.y, clip.width, clip.height}, picture.width});
    }
    void drawText(Point at, std::string_view text, const FontRequest& font) override {
        calls.push_back({std::string(text), {at.x, at.y, 0, 0}, 0, font.height});
    }
    std::vector<Drawn> calls;
};

// Only the blue byte of each pixel varies, 255 where x + y is odd; rows follow one another without
// padding.
Bitmap checkerboard(int width, int height) {
    Bitmap b{width, height,
             std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.bgr[(static_cast<std::size_t>(y) * width + x) * 3] = (x + y) % 2 ? 255 : 0;
    return b;
}

TEST(ScaledCanvas, DrawsForTheDeviceWithPicturesDrawnAfreshForTheScale) {
    Bitmap picture = checkerboard(4, 2);
    int redraws = 0;
    // Stands in for a picture that can draw itself at any scale, and counts how often it is asked;
    // at scale 2 it returns 8 × 4 pixels.
    picture.redraw = [&](double scale) {
        ++redraws;
        return checkerboard(static_cast<int>(4 * scale), static_cast<int>(2 * scale));
    };
    RecordingCanvas device;
    ScaledPictures pictures;
    ScaledCanvas canvas(device, DisplayScale(2.0), pictures);
    canvas.fillRect({1, 2, 3, 4}, kBlack);
    canvas.drawBitmap(picture, {5, 6}, {5, 6, 4, 2});
    // Same picture and scale with a narrower clip: the clip's width of 2 becomes 4, but the
    // picture drawn for the first call is used again.
    canvas.drawBitmap(picture, {5, 6}, {5, 6, 2, 2});
    canvas.drawText({24, 56}, "lbl1", FontRequest{"Tahoma", -11, kLime, true});
    ASSERT_EQ(device.calls.size(), 4u);
    EXPECT_EQ(device.calls[0].area, (Rect{2, 4, 6, 8}));
    EXPECT_EQ(device.calls[1].area, (Rect{10, 12, 8, 4}));
    EXPECT_EQ(device.calls[1].pictureWidth, 8);
    EXPECT_EQ(device.calls[2].area, (Rect{10, 12, 4, 4}));
    EXPECT_EQ(redraws, 1) << "the drawing for a scale is kept";
    EXPECT_EQ(device.calls[3].area, (Rect{48, 112, 0, 0}));
    EXPECT_EQ(device.calls[3].fontHeight, -22);
}

TEST(ScaledPictures, ScaleOneIsThePictureItselfAndOthersAreEnlargedWithoutARedraw) {
    const Bitmap picture = checkerboard(3, 2);
    ScaledPictures pictures;
    // Comparing addresses shows that scale 1 makes no copy.
    EXPECT_EQ(&pictures.at(picture, 1.0), &picture);
    const Bitmap& enlarged = pictures.at(picture, 2.0);
    ASSERT_EQ(enlarged.width, 6);
    ASSERT_EQ(enlarged.height, 4);
    // At scale 2 each source pixel fills a 2 × 2 block, so (5, 3) shows source pixel (2, 1).
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(enlarged.pixel(x, y), picture.pixel(x / 2, y / 2)) << x << "," << y;
    EXPECT_EQ(&pictures.at(picture, 2.0), &enlarged);
    // 3 × 1.5 = 4.5 rounds up to 5, as coordinates do.
    EXPECT_EQ(pictures.at(picture, 1.5).width, 5);
}

}  // namespace
}  // namespace qm
