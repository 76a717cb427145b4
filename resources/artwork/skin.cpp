#include "resources/artwork/skin.h"

#include "resources/artwork/colour.h"
#include "resources/artwork/flourishes.h"
#include "resources/artwork/ornament.h"
#include "resources/artwork/panel.h"
#include "resources/artwork/skin_layout.h"

namespace qm::art {
namespace {

void drawPanel(RgbImage& skin) {
    const CoverageMask flourishes = drawFlourishes();
    for (int y = 0; y < skin.height; ++y) {
        const PanelRow row = panelRow(y);
        for (int x = row.first; x <= row.last; ++x) {
            // Flourish edges fade into the black panel, never into the key colour.
            const double level = flourishes.coverage(x, y) * layout::kFlourishColour.r;
            const std::uint8_t v = toByte(level);
            skin.at(x, y) = {v, v, v};
        }
    }
}

void drawOrnament(RgbImage& skin) {
    const Box& box = layout::kOrnament;
    const int size = box.right - box.left + 1;
    const std::vector<Rgba> ornament = renderOrnament(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Rgba c = ornament[static_cast<std::size_t>(y) * size + x];
            Rgb8& p = skin.at(box.left + x, box.top + y);
            const double k = 1.0 - c.a;
            p = {toByte(c.r + p.r * k), toByte(c.g + p.g * k), toByte(c.b + p.b * k)};
        }
    }
}

}  // namespace

RgbImage renderSkin() {
    RgbImage skin(layout::kSkinWidth, layout::kSkinHeight, layout::kKey);
    drawPanel(skin);
    drawOrnament(skin);
    return skin;
}

RgbImage cutAbout(const RgbImage& skin) {
    RgbImage about(layout::kAboutWidth, layout::kAboutHeight);
    for (int y = 0; y < about.height; ++y) {
        for (int x = 0; x < about.width; ++x) {
            about.at(x, y) = skin.at(layout::kAboutLeft + x, layout::kAboutTop + y);
        }
    }
    return about;
}

}  // namespace qm::art
