// The one palette every picture of the game is drawn from: night-sky
// backgrounds, warm glow, metallic gold, cream text, the five gem colours and the moss.
#pragma once

namespace pictures {

struct Colour {
    double r, g, b;
};

constexpr Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

namespace palette {

// Sky from its top to the horizon, and the valley layers from far to near.
constexpr Colour skyTop{0.05, 0.05, 0.15};
constexpr Colour skyLow{0.24, 0.11, 0.26};
constexpr Colour hillFar{0.14, 0.08, 0.21};
constexpr Colour hillMid{0.085, 0.05, 0.14};
constexpr Colour hillNear{0.04, 0.025, 0.075};

// Lantern light: the warm glow and its white-hot core.
constexpr Colour glow{1.00, 0.66, 0.28};
constexpr Colour glowCore{1.00, 0.95, 0.78};

// Metallic gold from its highlight to its shadow, and the dark line around it.
constexpr Colour goldLight{1.00, 0.96, 0.74};
constexpr Colour goldMid{0.96, 0.76, 0.32};
constexpr Colour goldDeep{0.70, 0.44, 0.12};
constexpr Colour goldShadow{0.34, 0.18, 0.05};
constexpr Colour outline{0.16, 0.08, 0.04};

constexpr Colour cream{1.00, 0.95, 0.84};
constexpr Colour panel{0.16, 0.09, 0.24};

// One gem colour: its shadow, body and highlight.
struct GemColours {
    Colour dark, base, light;
};

// The gems climb in lightness from amethyst to topaz, so they stay apart in grey
// and for colour-blind players; all stand out brightly from the dark cells and the moss.
constexpr GemColours amethyst{{0.39, 0.23, 0.82}, {0.48, 0.28, 0.98}, {0.80, 0.73, 1.00}};
constexpr GemColours ruby{{0.73, 0.23, 0.21}, {0.97, 0.33, 0.30}, {0.99, 0.74, 0.73}};
constexpr GemColours sapphire{{0.22, 0.47, 0.72}, {0.32, 0.68, 0.99}, {0.74, 0.88, 1.00}};
constexpr GemColours emerald{{0.01, 0.67, 0.47}, {0.02, 0.975, 0.68}, {0.62, 1.00, 0.78}};
constexpr GemColours topaz{{0.92, 0.86, 0.10}, {1.00, 0.98, 0.16}, {1.00, 1.00, 0.78}};

// The grey moss, the blight that crept over the valley: dull grey-green, darker than any gem.
constexpr Colour mossDark{0.08, 0.11, 0.07};
constexpr Colour mossLight{0.56, 0.63, 0.48};

}  // namespace palette
}  // namespace pictures
