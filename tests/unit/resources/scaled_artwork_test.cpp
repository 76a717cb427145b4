#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/port/bitmap.h"
#include "platform/scaling/scaled_pictures.h"
#include "resources/drawn_pictures.h"
#include "resources/resources.h"
#include "tests/unit/resources/skin_geometry.h"

namespace qm::test {
namespace {

constexpr Rgb kKeyRgb{255, 0, 255};
constexpr Rgb kBlackRgb{0, 0, 0};

// Inclusive; none found while first is negative.
struct PanelRun {
    int first = -1;
    int last = -1;
    explicit operator bool() const { return first >= 0; }
};

// The row's pixels that are not the key colour, which must form one unbroken run.
PanelRun panelRun(const Bitmap& picture, int y) {
    PanelRun run;
    for (int x = 0; x < picture.width; ++x) {
        if (picture.pixel(x, y) == kKeyRgb) continue;
        if (run && run.last != x - 1) ADD_FAILURE() << "key-colour hole in row " << y;
        run = run ? PanelRun{run.first, x} : PanelRun{x, x};
    }
    return run;
}

int nearest(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

TEST(DrawnPictures, AtScaleOneAreTheCommittedPicturesByteForByte) {
    const Bitmap skin = resources::skinPicture();
    const Bitmap about = resources::aboutPicture(skin);
    EXPECT_EQ(skin.bgr, loadBmp(resources::skinBmp()).bgr);
    EXPECT_EQ(about.bgr, loadBmp(resources::aboutBmp()).bgr);
    const Bitmap skinRedrawn = skin.redraw(1.0);
    const Bitmap aboutRedrawn = about.redraw(1.0);
    EXPECT_EQ(skinRedrawn.width, 331);
    EXPECT_EQ(skinRedrawn.height, 144);
    EXPECT_EQ(skinRedrawn.bgr, skin.bgr);
    EXPECT_EQ(aboutRedrawn.width, 63);
    EXPECT_EQ(aboutRedrawn.height, 57);
    EXPECT_EQ(aboutRedrawn.bgr, about.bgr);
}

class ScaledSkin : public ::testing::TestWithParam<double> {
  protected:
    static void SetUpTestSuite() { design_ = new Bitmap(resources::skinPicture()); }
    static void TearDownTestSuite() { delete design_; }

    double s_ = GetParam();
    const Bitmap& skin_ = drawn_.at(*design_, GetParam());

    // The design row whose area holds the centre of device row y.
    int designRow(int y) const { return static_cast<int>(std::floor((y + 0.5) / s_)); }

    static Bitmap* design_;
    // One drawing per scale for all the cases.
    static ScaledPictures drawn_;
};

Bitmap* ScaledSkin::design_ = nullptr;
ScaledPictures ScaledSkin::drawn_;

TEST_P(ScaledSkin, HasTheDesignSizeScaled) {
    EXPECT_EQ(skin_.width, nearest(331 * s_));
    EXPECT_EQ(skin_.height, nearest(144 * s_));
    // It covers the window drawn at this scale, with its magenta margin beyond.
    EXPECT_GE(skin_.width, nearest(328 * s_));
    EXPECT_GE(skin_.height, nearest(143 * s_));
}

// Every device row shows the panel where the design row under it does, between the cuts of the
// design rows next to it: the corners are the design's, drawn smoothly on the finer grid.
TEST_P(ScaledSkin, PanelIsTheDesignPanelScaledAndTheKeyColourOnlyOutsideIt) {
    using skin::kPanel;
    for (int y = 0; y < skin_.height; ++y) {
        SCOPED_TRACE(y);
        const int row = designRow(y);
        const PanelRun run = panelRun(skin_, y);
        const PanelRun designRun = row < design_->height ? panelRun(*design_, row) : PanelRun{};
        if (!run || !designRun) {
            EXPECT_EQ(static_cast<bool>(run), static_cast<bool>(designRun));
            continue;
        }
        double minFirst = designRun.first;
        double maxFirst = designRun.first;
        double minLast = designRun.last;
        double maxLast = designRun.last;
        for (int neighbour : {row - 1, row + 1}) {
            if (neighbour < kPanel.top || neighbour > kPanel.bottom) continue;
            const PanelRun n = panelRun(*design_, neighbour);
            minFirst = std::min<double>(minFirst, n.first);
            maxFirst = std::max<double>(maxFirst, n.first);
            minLast = std::min<double>(minLast, n.last);
            maxLast = std::max<double>(maxLast, n.last);
        }
        EXPECT_GE(run.first + 0.5, minFirst * s_);
        EXPECT_LE(run.first - 0.5, maxFirst * s_);
        EXPECT_GE(run.last + 0.5, (minLast + 1) * s_ - 1);
        EXPECT_LE(run.last - 0.5, (maxLast + 1) * s_ - 1);
    }
    // The straight edges land on the scaled design edges.
    const PanelRun middle = panelRun(skin_, nearest(72 * s_));
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle.first, nearest(kPanel.left * s_));
    EXPECT_EQ(middle.last + 1, nearest((kPanel.right + 1) * s_));
}

TEST_P(ScaledSkin, OutlineIsHardAgainstTheKeyColour) {
    for (int y = 0; y < skin_.height; ++y) {
        for (int x = 0; x < skin_.width; ++x) {
            const Rgb p = skin_.pixel(x, y);
            if (p == kKeyRgb) continue;
            EXPECT_FALSE(p.r > p.g + 24 && p.b > p.g + 24) << "magenta tint at " << x << "," << y;
            const bool bordersKey = (x > 0 && skin_.pixel(x - 1, y) == kKeyRgb) ||
                                    (x + 1 < skin_.width && skin_.pixel(x + 1, y) == kKeyRgb) ||
                                    (y > 0 && skin_.pixel(x, y - 1) == kKeyRgb) ||
                                    (y + 1 < skin_.height && skin_.pixel(x, y + 1) == kKeyRgb);
            if (bordersKey) {
                EXPECT_EQ(p, kBlackRgb) << "outline pixel at " << x << "," << y;
            }
        }
    }
}

// The ornament and the flourishes lie in their design boxes scaled, give or take a pixel.
TEST_P(ScaledSkin, OrnamentAndFlourishesStayInTheirScaledBoxes) {
    const auto inScaled = [&](const skin::Box& box, int x, int y) {
        return x + 1 >= box.left * s_ && x <= (box.right + 1) * s_ && y + 1 >= box.top * s_ &&
               y <= (box.bottom + 1) * s_;
    };
    int green = 0;
    int grey = 0;
    for (int y = 0; y < skin_.height; ++y) {
        for (int x = 0; x < skin_.width; ++x) {
            const Rgb p = skin_.pixel(x, y);
            if (p == kKeyRgb || p == kBlackRgb) continue;
            if (p.g >= p.r + 60 && p.g >= p.b + 60) {
                EXPECT_TRUE(inScaled(skin::kOrnament, x, y)) << "green at " << x << "," << y;
                ++green;
            } else if (!inScaled(skin::kOrnament, x, y)) {
                EXPECT_TRUE(inScaled(skin::kFlourishes, x, y)) << "drawn at " << x << "," << y;
                EXPECT_TRUE(p.r == p.g && p.g == p.b && p.r <= 77) << x << "," << y;
                ++grey;
            }
        }
    }
    EXPECT_GT(green, 45 * 45 * s_ * s_ / 8);
    EXPECT_GT(grey, 600 * s_ * s_);
}

// Drawn for the finer grid, not enlarged: across the ornament most pixels differ from the
// design pixel they lie on, and blocks of pixels that one design pixel covers differ inside.
TEST_P(ScaledSkin, OrnamentIsDrawnForTheDevicePixelsNotEnlarged) {
    const Bitmap enlarged = enlarge(*design_, skin_.width, skin_.height);
    int differing = 0;
    int pixels = 0;
    for (int y = nearest(60 * s_); y < nearest(105 * s_); ++y) {
        for (int x = nearest(265 * s_); x < nearest(310 * s_); ++x) {
            differing += skin_.pixel(x, y) == enlarged.pixel(x, y) ? 0 : 1;
            ++pixels;
        }
    }
    EXPECT_GT(differing, pixels / 3) << differing << " of " << pixels << " pixels";
    const int block = static_cast<int>(std::floor(s_));
    if (block < 2 || block != s_) return;
    int varied = 0;
    int blocks = 0;
    for (int by = 60 * block; by < 105 * block; by += block) {
        for (int bx = 265 * block; bx < 310 * block; bx += block) {
            bool differs = false;
            for (int y = by; y < by + block; ++y)
                for (int x = bx; x < bx + block; ++x)
                    differs = differs || !(skin_.pixel(x, y) == skin_.pixel(bx, by));
            varied += differs ? 1 : 0;
            ++blocks;
        }
    }
    EXPECT_GT(varied, blocks / 4) << varied << " of " << blocks << " blocks vary";
}

TEST_P(ScaledSkin, AboutPictureIsTheSkinRegionAtTheScaledCorner) {
    const Bitmap about = resources::aboutPicture(*design_).redraw(s_);
    ASSERT_EQ(about.width, nearest(63 * s_));
    ASSERT_EQ(about.height, nearest(57 * s_));
    const int left = nearest(254 * s_);
    const int top = nearest(53 * s_);
    for (int y = 0; y < about.height; ++y)
        for (int x = 0; x < about.width; ++x)
            ASSERT_EQ(about.pixel(x, y), skin_.pixel(left + x, top + y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(DisplayScales, ScaledSkin, ::testing::Values(1.25, 1.5, 2.0, 3.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             // Appended, not prefixed: GCC 12 at -O3 takes the insertion of a
                             // literal for an overlapping copy.
                             std::string name = "x";
                             name += std::to_string(static_cast<int>(info.param * 100));
                             return name;
                         });

}  // namespace
}  // namespace qm::test
