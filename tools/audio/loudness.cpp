// K-weighting, gated block loudness and the oversampling true-peak estimate.
#include "loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace audio {

namespace {

constexpr double SILENT = -std::numeric_limits<double>::infinity();
constexpr double ABSOLUTE_GATE = -70.0;
constexpr double RELATIVE_GATE = -10.0;
constexpr int OVERSAMPLING = 4;
constexpr int TAPS_PER_PHASE = 12;

// A second-order filter with normalised coefficients b0 b1 b2, a1 a2.
struct Section {
    std::array<double, 3> b{};
    std::array<double, 2> a{};
};

// The two stages of the K-weighting at our rate: a shelf lifting the highs by about 4 dB
// (the head's effect) and a high-pass near 38 Hz (the ear's loss of the lows).
std::array<Section, 2> kWeighting() {
    const double shelfHz = 1681.974450955533, shelfDb = 3.999843853973347, shelfQ = 0.7071752369554196;
    double k = std::tan(std::numbers::pi * shelfHz / RATE);
    const double vh = std::pow(10.0, shelfDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / shelfQ + k * k;
    const Section shelf{
        {(vh + vb * k / shelfQ + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / shelfQ + k * k) / a0},
        {2.0 * (k * k - 1.0) / a0, (1.0 - k / shelfQ + k * k) / a0}};
    const double highHz = 38.13547087602444, highQ = 0.5003270373238773;
    k = std::tan(std::numbers::pi * highHz / RATE);
    a0 = 1.0 + k / highQ + k * k;
    const Section high{{1.0, -2.0, 1.0}, {2.0 * (k * k - 1.0) / a0, (1.0 - k / highQ + k * k) / a0}};
    return {shelf, high};
}

// The squares of the K-weighted channel, summed up to every sample (prefix sums), so
// the mean square of any block is one subtraction.
std::vector<double> weightedEnergy(const Samples& s) {
    std::array<std::array<double, 2>, 2> state{};  // the two delays of each stage
    const std::array<Section, 2> stages = kWeighting();
    std::vector<double> sums(s.size() + 1, 0.0);
    for (size_t i = 0; i < s.size(); ++i) {
        double x = s[i];
        for (size_t n = 0; n < stages.size(); ++n) {  // transposed direct form II
            const Section& f = stages[n];
            const double y = f.b[0] * x + state[n][0];
            state[n][0] = f.b[1] * x - f.a[0] * y + state[n][1];
            state[n][1] = f.b[2] * x - f.a[1] * y;
            x = y;
        }
        sums[i + 1] = sums[i] + x * x;
    }
    return sums;
}

double lufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : SILENT; }

// Mean of the block powers louder than `gate`, or 0 when none is.
double gatedMean(const std::vector<double>& blocks, double gate) {
    double sum = 0;
    int count = 0;
    for (double power : blocks) {
        if (lufs(power) > gate) {
            sum += power;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0.0;
}

// Taps of the interpolating low-pass: a Blackman-windowed sinc cutting at the original
// Nyquist frequency, OVERSAMPLING × TAPS_PER_PHASE long.
std::vector<double> interpolator() {
    const int length = OVERSAMPLING * TAPS_PER_PHASE;
    std::vector<double> taps(size_t(length), 0.0);
    const double centre = (length - 1) / 2.0;
    for (int i = 0; i < length; ++i) {
        const double t = (i - centre) / OVERSAMPLING;
        const double sinc = t == 0 ? 1.0 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
        const double w = 2.0 * std::numbers::pi * i / (length - 1);
        taps[size_t(i)] = sinc * (0.42 - 0.5 * std::cos(w) + 0.08 * std::cos(2 * w));
    }
    return taps;
}

}  // namespace

double integratedLoudness(const std::vector<const Samples*>& channels) {
    if (channels.empty() || channels[0]->empty()) return SILENT;
    std::vector<std::vector<double>> energy;
    for (const Samples* channel : channels) energy.push_back(weightedEnergy(*channel));
    const size_t length = channels[0]->size();
    const size_t block = std::min(length, samplesFor(0.4)), hop = samplesFor(0.1);
    std::vector<double> blocks;  // mean square of each block, summed over the channels
    for (size_t start = 0; start + block <= length; start += hop) {
        double power = 0;
        for (const std::vector<double>& sums : energy) power += (sums[start + block] - sums[start]) / double(block);
        blocks.push_back(power);
    }
    const double relativeGate = lufs(gatedMean(blocks, ABSOLUTE_GATE)) + RELATIVE_GATE;
    return lufs(gatedMean(blocks, std::max(ABSOLUTE_GATE, relativeGate)));
}

double truePeakDb(const Samples& s) {
    static const std::vector<double> taps = interpolator();
    std::vector<double> padded(s.size() + 2 * TAPS_PER_PHASE, 0.0);  // zeros before and after the sound
    std::copy(s.begin(), s.end(), padded.begin() + TAPS_PER_PHASE);
    double top = 0;
    for (size_t i = TAPS_PER_PHASE; i < padded.size(); ++i) {
        for (int phase = 0; phase < OVERSAMPLING; ++phase) {
            double y = 0;
            for (int k = 0; k < TAPS_PER_PHASE; ++k) {
                y += taps[size_t(phase + OVERSAMPLING * k)] * padded[i - size_t(k)];
            }
            top = std::max(top, std::fabs(y));
        }
    }
    return top > 0 ? 20.0 * std::log10(top) : SILENT;
}

std::string describeLevel(const std::vector<const Samples*>& channels) {
    double top = SILENT;
    for (const Samples* channel : channels) top = std::max(top, truePeakDb(*channel));
    char text[64];
    std::snprintf(text, sizeof text, "%5.1f LUFS %5.1f dBTP %6.2f s", integratedLoudness(channels), top,
                  double(channels[0]->size()) / RATE);
    return text;
}

}  // namespace audio
