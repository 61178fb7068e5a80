// Colour-blind simulation by the full-severity matrices of Machado, Oliveira and
// Fernandes (2009) in linear sRGB; CIELAB for a D65 white; CIEDE2000 as published.
#include "sight.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

constexpr Matrix kProtan{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeutan{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritan{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

Linear applied(const Matrix& m, Linear c) {
    auto row = [&](int i) { return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.0, 1.0); };
    return {row(0), row(1), row(2)};
}

// The sRGB transfer curve, with decoded and encoded as inverses; the linear segment near zero
// avoids the power law's infinite slope there.
double decoded(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double encoded(double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }
// Encodes to sRGB, clamps, scales to 0..255 and rounds. For example, linear 0.5 encodes to about
// 0.7354, and 0.7354 × 255 ≈ 187.5 rounds to 188.
uint8_t byte(double v) { return uint8_t(std::lround(std::clamp(encoded(v), 0.0, 1.0) * 255)); }

// CIELAB's f(t): the cube root above (6/29)³, else a linear segment meeting it there. Black (t =
// 0) gives 16/116, so its L is 0.
double labCurve(double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; }

double degrees(double radians) { return radians * 180 / M_PI; }
double radians(double degrees) { return degrees * M_PI / 180; }

// Hue angle in degrees 0..360 of (a, b).
double hueAngle(double a, double b) {
    // atan2 of a neutral grey has no meaningful hue, so the hue is fixed at 0.
    if (a == 0 && b == 0) return 0;
    const double h = degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

// Starts from a copy so alpha survives, then rewrites only the three colour bytes of each
// four-byte pixel. The i + 3 bound skips a trailing partial pixel.
template <typename Recolour>
tools::RgbaImage recoloured(const tools::RgbaImage& image, Recolour recolour) {
    tools::RgbaImage out = image;
    for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
        const Linear c = recolour(toLinear(&image.pixels[i]));
        out.pixels[i] = byte(c.r);
        out.pixels[i + 1] = byte(c.g);
        out.pixels[i + 2] = byte(c.b);
    }
    return out;
}

}  // namespace

const char* sightName(Sight sight) {
    switch (sight) {
        case Sight::Normal: return "normal";
        case Sight::Protan: return "protan";
        case Sight::Deutan: return "deutan";
        case Sight::Tritan: return "tritan";
    }
    // Reached only for a value outside the four enumerators; seenBy falls back the same way and
    // returns the colour unchanged.
    return "?";
}

Linear toLinear(const uint8_t* rgb) {
    return {decoded(rgb[0] / 255.0), decoded(rgb[1] / 255.0), decoded(rgb[2] / 255.0)};
}

Linear seenBy(Linear colour, Sight sight) {
    switch (sight) {
        case Sight::Normal: return colour;
        case Sight::Protan: return applied(kProtan, colour);
        case Sight::Deutan: return applied(kDeutan, colour);
        case Sight::Tritan: return applied(kTritan, colour);
    }
    return colour;
}

Lab toLab(Linear c) {
    // Linear sRGB to XYZ, with X and Z divided by the D65 white so that white (1, 1, 1) maps to
    // about 1 on each axis.
    const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
    const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
    const double fx = labCurve(x), fy = labCurve(y), fz = labCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double ciede2000(Lab first, Lab second) {
    const double c1 = std::hypot(first.a, first.b), c2 = std::hypot(second.a, second.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // The chroma factor g stretches a for both colours: near 0.5 for greyish pairs and near 0 once
    // the mean chroma is far above 25.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = first.a * (1 + g), a2 = second.a * (1 + g);
    const double cp1 = std::hypot(a1, first.b), cp2 = std::hypot(a2, second.b);
    const double h1 = hueAngle(a1, first.b), h2 = hueAngle(a2, second.b);

    double dh = 0;
    // If either chroma is zero the hue is undefined, so dh stays 0 and the mean hue below is left
    // as the plain sum.
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        // Takes the short way round the circle: h1 = 350 and h2 = 10 give 340, which becomes -20.
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dL = second.L - first.L, dC = cp2 - cp1;
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));

    const double lMean = (first.L + second.L) / 2, cpMean = (cp1 + cp2) / 2;
    double hMean = h1 + h2;
    // Averages across the 0/360 seam: 350 and 10 sum to 360 and differ by more than 180, so 360 is
    // subtracted and the halved mean is 0.
    if (cp1 * cp2 != 0 && std::abs(h1 - h2) > 180) hMean += h1 + h2 < 360 ? 360 : -360;
    if (cp1 * cp2 != 0) hMean /= 2;

    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                     0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
    const double lShift = (lMean - 50) * (lMean - 50);
    const double sL = 1 + 0.015 * lShift / std::sqrt(20 + lShift);
    const double sC = 1 + 0.045 * cpMean, sH = 1 + 0.015 * cpMean * t;
    const double cpMean7 = std::pow(cpMean, 7);
    // A rotation term that couples the chroma and hue differences, strongest for mean hues near
    // 275.
    const double rT = -2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7))) *
                      std::sin(radians(60 * std::exp(-std::pow((hMean - 275) / 25, 2))));
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

// Uses the sRGB luminance weights, valid only on linear-light input.
double luminance(Linear c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

double contrastRatio(Linear first, Linear second) {
    // The 0.05 flare term bounds the ratio: identical colours give 1, and white against black
    // gives 1.05 / 0.05 = 21.
    const double a = luminance(first) + 0.05, b = luminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

Linear meanOpaqueColour(const tools::RgbaImage& image) {
    Linear sum{0, 0, 0};
    int count = 0;
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        // Pixels with alpha under 128 are skipped. If none remain, the result is black (0, 0, 0)
        // rather than a division by zero.
        if (image.pixels[i + 3] < 128) continue;
        const Linear c = toLinear(&image.pixels[i]);
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        ++count;
    }
    return count ? Linear{sum.r / count, sum.g / count, sum.b / count} : sum;
}

tools::RgbaImage seenBy(const tools::RgbaImage& image, Sight sight) {
    return recoloured(image, [sight](Linear c) { return seenBy(c, sight); });
}

tools::RgbaImage greyed(const tools::RgbaImage& image) {
    return recoloured(image, [](Linear c) {
        // Setting every channel to the luminance keeps Y, and CIELAB lightness depends only on Y,
        // so the grey keeps the colour's L.
        const double y = luminance(c);
        return Linear{y, y, y};
    });
}

}  // namespace art
