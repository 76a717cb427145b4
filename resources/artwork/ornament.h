#pragma once

#include <vector>

#include "resources/artwork/colour.h"
#include "resources/artwork/vec2.h"

namespace qm::art {

// The ornament: a glossy green button with a grey play triangle on a silver gear.
// Unit coordinates: centre (0, 0), tooth tips at radius 1, y pointing down.
namespace ornament {

inline constexpr int kTeeth = 12;
inline constexpr int kTeethSmall = 8;  // below 32 pixels twelve teeth blur into a ring
inline constexpr int kSmallSize = 32;
inline constexpr double kToothTip = 1.0;
inline constexpr double kToothRoot = 0.80;
inline constexpr double kToothTipShare = 0.34;  // of a tooth period, measured at the tip
inline constexpr double kToothRootShare =
    0.64;                                   // of a tooth period, where the flank meets the root
inline constexpr double kFaceInner = 0.72;  // the gear's flat face ends here, the bezel begins
inline constexpr double kButton = 0.64;

// In units of the button's radius.
inline constexpr Vec2 kPlay[3] = {{-0.23, -0.39}, {-0.23, 0.39}, {0.43, 0.0}};
inline constexpr Vec2 kGlossCentre = {0.0, -0.40};
inline constexpr Vec2 kGlossRadii = {0.80, 0.52};

}  // namespace ornament

// Number of teeth drawn at a given size in pixels.
int teethFor(double pixel);

// Radius of the gear's outline at the given angle (radians, y down).
double gearRadiusAt(double angle, int teeth);

// Premultiplied colour of the ornament at p; pixel is the size of one pixel in unit coordinates,
// so that outlines stay visible at small sizes.
Rgba ornamentAt(Vec2 p, double pixel);

// The ornament drawn into a square of size x size pixels, supersampled; premultiplied, rows top
// first.
std::vector<Rgba> renderOrnament(int size);

}  // namespace qm::art
