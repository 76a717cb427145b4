/*
 * Writes the ornament as SVG text, using the same geometry constants and gear outline function as
 * the pixel renderer. Shapes are computed in unit coordinates, mapped onto a 128-unit canvas and
 * printed with two decimals. Later elements cover earlier ones, so they are appended from back to
 * front: gear, bezel, button, play shadow, play triangle, gloss. Shading comes from gradients
 * defined once at the top and referenced by id, so an id must match in both places.
 */
#include "resources/artwork/svg_writer.h"

#include <cstdio>

#include "resources/artwork/det_math.h"
#include "resources/artwork/ornament.h"

namespace qm::art {
namespace {

constexpr double kCanvas = 128.0;
constexpr double kCentre = kCanvas / 2.0;
// Leaves 1 unit between tooth tips and canvas edge; the gear's 1.5-wide stroke reaches 0.75 beyond
// its path.
constexpr double kScale = 63.0;  // tooth tips, leaving room for the outline
// The outline is a polygon of 12 * 48 = 576 points, close enough together for the tips and roots
// to look round.
constexpr int kPointsPerTooth = 48;

std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

std::string point(Vec2 p) {
    return number(p.x) + "," + number(p.y);
}

// Both systems have y pointing down, so nothing is flipped: (0, -1) becomes (64, 1).
Vec2 canvasAt(Vec2 unit) {
    return {kCentre + unit.x * kScale, kCentre + unit.y * kScale};
}

std::string gearPath() {
    std::string d;
    const int count = ornament::kTeeth * kPointsPerTooth;
    for (int i = 0; i < count; ++i) {
        // Starts at the top, where a tooth is centred, and stops one step short of a full turn;
        // the closing Z draws the last side.
        const double angle = 2.0 * kPi * i / count - kPi / 2.0;
        const double r = gearRadiusAt(angle, ornament::kTeeth);
        d += i == 0 ? 'M' : 'L';
        d += point(canvasAt(Vec2{detCos(angle), detSin(angle)} * r));
    }
    return d + "Z";
}

// The offset is in button radii like the triangle itself, so it is added before scaling. Without
// offset the first corner (-0.23, -0.39) becomes (54.73, 48.28).
std::string playPath(Vec2 offset) {
    std::string d;
    for (int i = 0; i < 3; ++i) {
        const Vec2 p = (ornament::kPlay[i] + offset) * ornament::kButton;
        d += i == 0 ? 'M' : 'L';
        d += point(canvasAt(p));
    }
    return d + "Z";
}

std::string circle(double unitRadius, const std::string& attributes) {
    return "<circle cx=\"" + number(kCentre) + "\" cy=\"" + number(kCentre) + "\" r=\"" +
           number(unitRadius * kScale) + "\" " + attributes + "/>\n";
}

// Gradient positions are fractions of the filled shape's bounding box. The button's glow centre,
// 0.42 radii below the middle, is therefore 0.5 + 0.42 / 2 = 0.71, and its reach of 1.3 radii is
// 0.65. These numbers and the button's colour stops repeat values in the pixel renderer by hand,
// so a change there has to be carried over here.
const char* const kDefs = R"(<defs>
<linearGradient id="metal" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#eeeef5"/><stop offset="1" stop-color="#808086"/>
</linearGradient>
<linearGradient id="sheen" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#fff" stop-opacity="0"/>
<stop offset="0.3" stop-color="#fff" stop-opacity="0.22"/>
<stop offset="0.5" stop-color="#fff" stop-opacity="0"/>
<stop offset="0.7" stop-color="#000" stop-opacity="0.12"/>
<stop offset="1" stop-color="#fff" stop-opacity="0"/>
</linearGradient>
<linearGradient id="bezel" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#96969b"/><stop offset="1" stop-color="#cacad0"/>
</linearGradient>
<radialGradient id="button" cx="0.5" cy="0.71" r="0.65">
<stop offset="0" stop-color="#96f05f"/><stop offset="0.55" stop-color="#1ea826"/>
<stop offset="1" stop-color="#065c12"/>
</radialGradient>
<linearGradient id="play" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#e8e8e8"/><stop offset="1" stop-color="#a8a8a8"/>
</linearGradient>
<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#fff" stop-opacity="0.78"/>
<stop offset="1" stop-color="#fff" stop-opacity="0.04"/>
</linearGradient>
</defs>
)";

}  // namespace

std::string ornamentSvg() {
    const std::string size = number(kCanvas);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" +
                      size + "\" viewBox=\"0 0 " + size + " " + size + "\">\n";
    svg += kDefs;
    const std::string gear = gearPath();
    svg += "<path d=\"" + gear + "\" fill=\"url(#metal)\"/>\n";
    // The same outline again, because one path takes a single fill: the translucent sheen lies
    // over the metal, and the stroke goes on this upper copy so that neither fill covers it.
    svg += "<path d=\"" + gear +
           "\" fill=\"url(#sheen)\" stroke=\"#464646\" stroke-width=\"1.5\" "
           "stroke-linejoin=\"round\"/>\n";
    svg +=
        circle(ornament::kFaceInner, "fill=\"url(#bezel)\" stroke=\"#5a5a5a\" stroke-width=\"1\"");
    svg += circle(ornament::kButton, "fill=\"url(#button)\" stroke=\"#003a08\" stroke-width=\"2\"");
    // The wide stroke with round joins stands in for the rounded corners, since the path itself
    // has sharp ones.
    svg += "<path d=\"" + playPath({0.035, 0.06}) +
           "\" fill=\"#002d05\" fill-opacity=\"0.45\" stroke=\"#002d05\" stroke-opacity=\"0.45\" "
           "stroke-width=\"4\" stroke-linejoin=\"round\"/>\n";
    // With paint-order the stroke goes beneath the fill, so only its outer half, 2 units, shows
    // and the triangle keeps its full size.
    svg += "<path d=\"" + playPath({0.0, 0.0}) +
           "\" fill=\"url(#play)\" stroke=\"#6a6a6a\" stroke-width=\"4\" "
           "stroke-linejoin=\"round\" paint-order=\"stroke\"/>\n";
    // Centre and radii are in button radii, hence the extra factor: the ellipse is centred at (64,
    // 47.87) with radii 32.26 and 20.97.
    const Vec2 glossCentre = canvasAt(ornament::kGlossCentre * ornament::kButton);
    svg += "<ellipse cx=\"" + number(glossCentre.x) + "\" cy=\"" + number(glossCentre.y) +
           "\" rx=\"" + number(ornament::kGlossRadii.x * ornament::kButton * kScale) + "\" ry=\"" +
           number(ornament::kGlossRadii.y * ornament::kButton * kScale) +
           "\" fill=\"url(#gloss)\"/>\n";
    return svg + "</svg>\n";
}

}  // namespace qm::art
