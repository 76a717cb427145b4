/*
 * Composes the skin in layers on a picture filled with the key colour. The panel comes first,
 * overwriting the key colour row by row with black and the flourishes' grey; the ornament is then
 * blended over whatever is there. That order matters, because the ornament's soft edges take up
 * the colours beneath them. The About picture is a plain copy out of a finished skin.
 */
#include "resources/artwork/skin.h"

#include "resources/artwork/colour.h"
#include "resources/artwork/flourishes.h"
#include "resources/artwork/ornament.h"
#include "resources/artwork/panel.h"
#include "resources/artwork/skin_layout.h"

namespace qm::art {
namespace {

void drawPanel(RgbImage& skin, double scale) {
    const CoverageMask flourishes = drawFlourishes(skin.width, skin.height, scale);
    for (int y = 0; y < skin.height; ++y) {
        const PanelRow row = panelRow(y, scale);
        // Outside the panel the row is empty (first > last), so the loop does nothing and the key
        // colour stays.
        for (int x = row.first; x <= row.last; ++x) {
            // Flourish edges fade into the black panel, never into the key colour.
            const double level = flourishes.coverage(x, y) * layout::kFlourishColour.r;
            // One channel serves for all three, as the flourish colour is a neutral grey.
            const std::uint8_t v = toByte(level);
            skin.at(x, y) = {v, v, v};
        }
    }
}

// Drawn afresh for the device's pixels, centred where the design puts it.
void drawOrnament(RgbImage& skin, double scale) {
    const Box& box = layout::kOrnament;
    const int designSize = box.right - box.left + 1;
    const int size = scaled(designSize, scale);
    // Placed from the rounded size so that the centre holds. At scale 1.5 the 45-pixel box becomes
    // 68 pixels, and left is (265 + 22.5 - 22.67) * 1.5 = 397.25, thus 397.
    const int left = scaled(box.left + designSize / 2.0 - size / (2.0 * scale), scale);
    const int top = scaled(box.top + designSize / 2.0 - size / (2.0 * scale), scale);
    const std::vector<Rgba> ornament = renderOrnament(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Rgba c = ornament[static_cast<std::size_t>(y) * size + x];
            Rgb8& p = skin.at(left + x, top + y);
            const double k = 1.0 - c.a;
            // The ornament's colour is already multiplied by its alpha, so only the background is
            // weighted here.
            p = {toByte(c.r + p.r * k), toByte(c.g + p.g * k), toByte(c.b + p.b * k)};
        }
    }
}

}  // namespace

RgbImage renderSkin(double scale) {
    RgbImage skin(scaled(layout::kSkinWidth, scale), scaled(layout::kSkinHeight, scale),
                  layout::kKey);
    drawPanel(skin, scale);
    drawOrnament(skin, scale);
    return skin;
}

// The scale must be the one the skin was drawn with, otherwise the offsets select another region.
RgbImage cutAbout(const RgbImage& skin, double scale) {
    RgbImage about(scaled(layout::kAboutWidth, scale), scaled(layout::kAboutHeight, scale));
    const int left = scaled(layout::kAboutLeft, scale);
    const int top = scaled(layout::kAboutTop, scale);
    for (int y = 0; y < about.height; ++y) {
        for (int x = 0; x < about.width; ++x) {
            about.at(x, y) = skin.at(left + x, top + y);
        }
    }
    return about;
}

}  // namespace qm::art
