// How the board's pictures look to other eyes: colour-blind simulation, CIELAB
// lightness, CIEDE2000 colour differences and contrast ratios, for the gem figures
// and the gem review sheet.
#pragma once

#include <array>

#include "common/image_io.h"

namespace art {

// A colour in linear light, each channel 0..1.
struct Linear {
    double r, g, b;
};

struct Lab {
    double L, a, b;
};

// Normal sight and the three full dichromacies.
enum class Sight { Normal, Protan, Deutan, Tritan };
constexpr std::array<Sight, 4> kSights{Sight::Normal, Sight::Protan, Sight::Deutan, Sight::Tritan};
const char* sightName(Sight sight);

Linear toLinear(const uint8_t* rgb);
// `colour` as a viewer with `sight` sees it (full-severity simulation in linear light).
Linear seenBy(Linear colour, Sight sight);
Lab toLab(Linear colour);
double ciede2000(Lab first, Lab second);
// Relative luminance and the contrast ratio between two colours (1..21).
double luminance(Linear colour);
double contrastRatio(Linear first, Linear second);

// The mean colour, in linear light, of the pixels at least half opaque.
Linear meanOpaqueColour(const tools::RgbaImage& image);

// The picture as seen with `sight`, and as a grey of the same CIELAB lightness; alpha kept.
tools::RgbaImage seenBy(const tools::RgbaImage& image, Sight sight);
tools::RgbaImage greyed(const tools::RgbaImage& image);

}  // namespace art
