/*
 * Checks the skin bitmap pixel by pixel against the boxes and colours that the window layout
 * relies on. Each test decodes the picture anew through the fixture, and the panel's shape is
 * measured by reducing a row to its run of non-key pixels. The shape tests work on those runs,
 * while the others visit single pixels and sort them by box and colour. Minimum pixel counts guard
 * against a picture that breaks no rule only because its artwork is absent.
 */
#include <gtest/gtest.h>

#include <optional>

#include "resources/resources.h"
#include "tests/unit/resources/bmp_decoder.h"
#include "tests/unit/resources/skin_geometry.h"

namespace qm::test {
namespace {

using namespace skin;

// Both ends are inclusive, so a run from 8 to 319 is 312 pixels long.
struct PanelRun {
    int first;
    int last;
};

class SkinTest : public ::testing::Test {
  protected:
    Picture skin_ = decodeBmp24(resources::skinBmp());

    // The row's non-key pixels, which must form one unbroken run.
    std::optional<PanelRun> panelRun(int y) const {
        std::optional<PanelRun> run;
        for (int x = 0; x < skin_.width; ++x) {
            if (isKey(skin_.at(x, y))) {
                continue;
            }
            // A gap is reported but does not stop the scan, so the run returned still spans from
            // the first to the last non-key pixel.
            if (run && run->last != x - 1) {
                ADD_FAILURE() << "row " << y << " has a key-colour hole at x " << run->last + 1;
            }
            run = run ? PanelRun{run->first, x} : PanelRun{x, x};
        }
        return run;
    }
};

TEST_F(SkinTest, PanelHasItsExtentAndEdgeRows) {
    struct RowCase {
        int y;
        int first;
        int last;
    };
    const RowCase rows[] = {
        {9, 17, 311}, {135, 13, 315}, {20, 8, 319}, {72, 8, 319}, {125, 8, 319},
    };
    for (const RowCase& r : rows) {
        SCOPED_TRACE(r.y);
        const std::optional<PanelRun> run = panelRun(r.y);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->first, r.first);
        EXPECT_EQ(run->last, r.last);
    }
    for (int y = 0; y < skin_.height; ++y) {
        const std::optional<PanelRun> run = panelRun(y);
        // With x fixed on the left edge, contains() tests only the row: rows 9 to 135 must have a
        // run, the others none.
        EXPECT_EQ(run.has_value(), kPanel.contains(kPanel.left, y)) << "row " << y;
        if (run) {
            EXPECT_GE(run->first, kPanel.left) << "row " << y;
            EXPECT_LE(run->last, kPanel.right) << "row " << y;
        }
    }
}

TEST_F(SkinTest, CornersAreCutByLessThanTenPixelsTheTopLeftMost) {
    struct CornerCase {
        const char* name;
        int edgeRow;
        int towardsMiddle;  // +1 downwards from the top edge, -1 upwards from the bottom
        bool left;
        int cut;  // at the edge row
    };
    // The cuts agree with the edge rows in the test above: row 9 runs from 17 to 311, which leaves
    // 17 - 8 = 9 on the left and 319 - 311 = 8 on the right.
    const CornerCase corners[] = {
        {"top left", kPanel.top, 1, true, 9},
        {"top right", kPanel.top, 1, false, 8},
        {"bottom left", kPanel.bottom, -1, true, 5},
        {"bottom right", kPanel.bottom, -1, false, 4},
    };
    for (const CornerCase& c : corners) {
        SCOPED_TRACE(c.name);
        // Starting from the expected cut lets the first row pass through the same comparison as
        // the later ones.
        int previous = c.cut;
        for (int i = 0; i < 20; ++i) {
            const std::optional<PanelRun> run = panelRun(c.edgeRow + i * c.towardsMiddle);
            ASSERT_TRUE(run);
            const int cut = c.left ? run->first - kPanel.left : kPanel.right - run->last;
            if (i == 0) {
                EXPECT_EQ(cut, c.cut);
            }
            EXPECT_LE(cut, previous) << "the cut grows again " << i << " rows in";
            // A corner may reach no further down than it does across: the top left cut of 9 must
            // be gone from row 18 on.
            if (i >= c.cut) {
                EXPECT_EQ(cut, 0) << "still cut " << i << " rows in";
            }
            previous = cut;
        }
    }
}

TEST_F(SkinTest, OutlineIsHardAndNothingIsBlendedWithTheKeyColour) {
    for (int y = 0; y < skin_.height; ++y) {
        for (int x = 0; x < skin_.width; ++x) {
            const Rgba p = skin_.at(x, y);
            if (isKey(p)) {
                continue;
            }
            // Red and blue both well above green betray a blend with the key colour; greys and
            // greens cannot meet this.
            EXPECT_FALSE(p.r > p.g + 24 && p.b > p.g + 24)
                << "magenta-tinted pixel at " << x << "," << y;
            // The coordinate tests come first so that at() is not called outside the picture.
            // Diagonal neighbours do not count.
            const bool bordersKey = (x > 0 && isKey(skin_.at(x - 1, y))) ||
                                    (x + 1 < skin_.width && isKey(skin_.at(x + 1, y))) ||
                                    (y > 0 && isKey(skin_.at(x, y - 1))) ||
                                    (y + 1 < skin_.height && isKey(skin_.at(x, y + 1)));
            if (bordersKey) {
                EXPECT_EQ(p, kBlack) << "outline pixel at " << x << "," << y;
            }
        }
    }
}

TEST_F(SkinTest, ColumnsAndRowBeyondTheWindowAreKeyColour) {
    for (int y = 0; y < skin_.height; ++y) {
        for (int x = 328; x <= 330; ++x) {
            EXPECT_TRUE(isKey(skin_.at(x, y))) << x << "," << y;
        }
    }
    for (int x = 0; x < skin_.width; ++x) {
        EXPECT_TRUE(isKey(skin_.at(x, 143))) << x << ",143";
    }
}

TEST_F(SkinTest, FlourishesStayInTheirBoxAndFadeIntoThePanel) {
    int full = 0;
    int edge = 0;
    for (int y = 0; y < skin_.height; ++y) {
        for (int x = 0; x < skin_.width; ++x) {
            const Rgba p = skin_.at(x, y);
            // The ornament's box overlaps the flourish box in columns 265 to 283, so its pixels
            // are left out before the grey rule applies.
            if (isKey(p) || kOrnament.contains(x, y)) {
                continue;
            }
            if (!kFlourishes.contains(x, y)) {
                EXPECT_EQ(p, kBlack) << "drawn outside the flourish box at " << x << "," << y;
                continue;
            }
            EXPECT_TRUE(p.r == p.g && p.g == p.b && p.r <= kFlourish.r)
                << "not a grey between panel and flourish at " << x << "," << y;
            // Plain panel black raises neither count; only greys from 1 to 76 count as edge.
            full += p == kFlourish ? 1 : 0;
            edge += p.r > 0 && p.r < kFlourish.r ? 1 : 0;
        }
    }
    EXPECT_GT(full, 300) << "flourish colour nearly absent";
    EXPECT_GT(edge, 300) << "flourish edges not anti-aliased";
}

TEST_F(SkinTest, OrnamentIsGreenAndSilverInsideItsBox) {
    int green = 0;
    int silver = 0;
    for (int y = 0; y < skin_.height; ++y) {
        for (int x = 0; x < skin_.width; ++x) {
            const Rgba p = skin_.at(x, y);
            if (isGreen(p)) {
                EXPECT_TRUE(kOrnament.contains(x, y))
                    << "green outside the ornament at " << x << "," << y;
                ++green;
            }
            // Green pixels are excluded, so a bright green highlight cannot pass for silver.
            silver += kOrnament.contains(x, y) && !isGreen(p) && p.r > 150 && p.g > 150 && p.b > 150
                          ? 1
                          : 0;
        }
    }
    // Inclusive edges need the + 1: 45 * 45 = 2025, so over 253 green and over 202 silver pixels
    // are required.
    const int boxArea =
        (kOrnament.right - kOrnament.left + 1) * (kOrnament.bottom - kOrnament.top + 1);
    EXPECT_GT(green, boxArea / 8) << "the button is missing";
    EXPECT_GT(silver, boxArea / 10) << "the gear is missing";
    // Offset 22 is the middle of 45 pixels, so this is the centre of the ornament.
    EXPECT_NE(skin_.at(kOrnament.left + 22, kOrnament.top + 22), kBlack);
}

}  // namespace
}  // namespace qm::test
