// Oscillators, noise, envelopes, filters and effects on mono buffers.
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {

namespace {

constexpr double TAU = 2.0 * std::numbers::pi;

// A biquad section (direct form I) with the usual cookbook coefficients.
struct Biquad {
    // Coefficients are already divided by a0. The defaults pass input straight through.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // Holds the last two inputs and outputs; this state carries across process calls, so each
    // stream needs its own Biquad.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    enum class Kind { Low, High, Band };

    void set(Kind kind, double hz, double q) {
        // Clamps the cutoff to between 10 Hz and 0.45 of the sample rate, keeping `w` below
        // Nyquist.
        const double w = TAU * std::clamp(hz, 10.0, RATE * 0.45) / RATE;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        switch (kind) {
            case Kind::Low:
                b0 = (1 - c) / 2;
                b1 = 1 - c;
                b2 = (1 - c) / 2;
                break;
            case Kind::High:
                b0 = (1 + c) / 2;
                b1 = -(1 + c);
                b2 = (1 + c) / 2;
                break;
            case Kind::Band:
                b0 = alpha;
                b1 = 0;
                b2 = -alpha;
                break;
        }
        b0 /= a0;
        b1 /= a0;
        b2 /= a0;
        a1 = -2 * c / a0;
        a2 = (1 - alpha) / a0;
    }

    float process(float x) {
        // Direct form I: new output from the current and two past inputs, minus the two past
        // outputs.
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return float(y);
    }
};

// Uses a fresh filter each call, so every buffer starts with zero state.
void runFilter(Samples& s, Biquad::Kind kind, double hz, double q) {
    Biquad filter;
    filter.set(kind, hz, q);
    for (float& x : s) x = filter.process(x);
}

// Reads a buffer between samples (linear), zero outside it.
float readAt(const Samples& s, double position) {
    // Negative positions read as 0, and so does any position whose next sample is missing,
    // including the last sample.
    if (position < 0) return 0;
    const size_t i = size_t(position);
    if (i + 1 >= s.size()) return 0;
    const float t = float(position - double(i));
    return s[i] + (s[i + 1] - s[i]) * t;
}

}  // namespace

// Sine of a phase in cycles from a table with linear steps: far cheaper than std::sin
// per sample, and its error (below 1e-6) is inaudible.
float tableSine(double phase) {
    constexpr int SIZE = 4096;
    // Built once on the first call. The extra entry lets table[i + 1] be read at i = SIZE - 1.
    static const std::vector<float> table = [] {
        std::vector<float> values(SIZE + 1);
        for (int i = 0; i <= SIZE; ++i) values[size_t(i)] = float(std::sin(TAU * i / SIZE));
        return values;
    }();
    // Keeps only the fractional part of the phase, so negative phases wrap correctly too.
    const double position = (phase - std::floor(phase)) * SIZE;
    // The min guards against the position rounding up to SIZE.
    const size_t i = std::min(size_t(position), size_t(SIZE - 1));
    const float t = float(position - double(i));
    return table[i] + (table[i + 1] - table[i]) * t;
}

// Negative durations give zero samples; the others round to the nearest sample.
size_t samplesFor(double seconds) { return size_t(std::lround(std::max(0.0, seconds) * RATE)); }

// MIDI 69 gives 440 Hz and each 12 semitones double it, so 81 gives 880 Hz.
double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// For example, -6 dB gives about 0.501.
float dbGain(double db) { return float(std::pow(10.0, db / 20.0)); }

float waveAt(Wave wave, double phase) {
    phase -= std::floor(phase);
    switch (wave) {
        case Wave::Sine: return tableSine(phase);
        // Rises from -1 at phase 0 to +1 at phase 0.5, then falls back.
        case Wave::Triangle: return float(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case Wave::Saw: return float(2 * phase - 1);
        case Wave::Square: return phase < 0.5 ? 1.0f : -1.0f;
    }
    return 0;
}

Samples tone(Wave wave, double seconds, double startHz, double endHz) {
    Samples s(samplesFor(seconds));
    // A constant per-sample ratio makes the glide exponential, reaching endHz after the last
    // sample: 100 to 200 Hz over N samples uses 2^(1/N).
    const double ratio = s.empty() ? 1.0 : std::pow(endHz / startHz, 1.0 / double(s.size()));
    double hz = startHz, phase = 0;
    for (float& x : s) {
        x = waveAt(wave, phase);
        phase += hz / RATE;
        // Wrapping the phase every sample keeps it small and precise over long tones.
        phase -= std::floor(phase);
        hz *= ratio;
    }
    return s;
}

Samples fmTone(double seconds, double hz, double ratio, double index, double indexHalfLife) {
    Samples s(samplesFor(seconds));
    // Per-sample factor that halves the modulation index every indexHalfLife seconds.
    const double indexFall = std::pow(0.5, 1.0 / (indexHalfLife * RATE));
    double carrier = 0, modulator = 0;
    for (float& x : s) {
        // The index is in radians, and dividing by TAU converts the deviation to cycles for
        // tableSine.
        x = tableSine(carrier + index / TAU * tableSine(modulator));
        carrier += hz / RATE;
        modulator += hz * ratio / RATE;
        carrier -= std::floor(carrier);
        modulator -= std::floor(modulator);
        index *= indexFall;
    }
    return s;
}

Samples supersaw(double seconds, double hz, int voices, double detuneCents) {
    Samples sum(samplesFor(seconds), 0.0f);
    for (int v = 0; v < voices; ++v) {
        // Spreads the voices evenly from -1 to +1: three voices sit at -detuneCents, 0 and
        // +detuneCents.
        const double spread = voices == 1 ? 0.0 : double(v) / (voices - 1) * 2.0 - 1.0;
        const double voiceHz = hz * std::pow(2.0, spread * detuneCents / 1200.0);
        const double step = voiceHz / RATE;
        // Scaling by 1/voices keeps the summed saws within ±1.
        const float gain = 1.0f / float(voices);
        // Staggered start phases keep the voices from starting in step.
        double phase = double(v) * 0.37;
        for (float& x : sum) {
            x += float(2 * phase - 1) * gain;
            phase += step;
            // A single subtraction wraps the phase, which holds while the step stays below one
            // cycle.
            if (phase >= 1.0) phase -= 1.0;
        }
    }
    return sum;
}

float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_ >> 8) / float(1 << 23) - 1.0f;
}

// Maps next() into 0 to count - 1; the 0.9999 keeps the product just under `count` when next() is
// near its top.
int Noise::pick(int count) { return int((next() + 1.0f) * 0.5f * float(count) * 0.9999f); }

Samples noise(double seconds, uint32_t seed) {
    Noise source(seed);
    Samples s(samplesFor(seconds));
    for (float& x : s) x = source.next();
    return s;
}

void adsr(Samples& s, double attack, double decay, float sustain, double release) {
    // Release is at least one sample, so the division below is safe. A zero attack or decay skips
    // straight to the next stage.
    const double a = attack * RATE, d = decay * RATE, r = std::max(1.0, release * RATE);
    const double end = double(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i);
        double level = t < a ? t / a : t < a + d ? 1.0 - (1.0 - sustain) * (t - a) / d : sustain;
        // The release fades the last `r` samples from whatever stage is sounding, so the buffer
        // length sets where the note ends.
        if (t > end - r) level *= (end - t) / r;
        s[i] *= float(level);
    }
}

void pluckEnvelope(Samples& s, double attack, double halfLife) {
    // Linear ramp over the attack, then an exponential fall that halves every halfLife seconds.
    const double a = std::max(1.0, attack * RATE);
    const double fall = std::pow(0.5, 1.0 / (halfLife * RATE));
    double level = 1.0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (double(i) < a) {
            s[i] *= float(double(i) / a);
        } else {
            s[i] *= float(level);
            level *= fall;
        }
    }
}

void fadeEdges(Samples& s, double fadeIn, double fadeOut) {
    const size_t in = std::min(s.size(), samplesFor(fadeIn));
    const size_t out = std::min(s.size(), samplesFor(fadeOut));
    // Linear fades. When the two are longer than the buffer together, they overlap and multiply.
    for (size_t i = 0; i < in; ++i) s[i] *= float(i) / float(in);
    // The last sample is multiplied by 0, so the buffer ends in silence.
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / float(out);
}

void lowpass(Samples& s, double hz, double q) { runFilter(s, Biquad::Kind::Low, hz, q); }
void highpass(Samples& s, double hz, double q) { runFilter(s, Biquad::Kind::High, hz, q); }
void bandpass(Samples& s, double hz, double q) { runFilter(s, Biquad::Kind::Band, hz, q); }

void sweepLowpass(Samples& s, double startHz, double endHz, double q) {
    constexpr size_t STEP = 32;  // coefficients follow the sweep every 32 samples
    Biquad filter;
    const double ratio = s.empty() ? 1.0 : std::pow(endHz / startHz, 1.0 / double(s.size()));
    for (size_t i = 0; i < s.size(); ++i) {
        // The filter state carries across these set calls, so the cutoff moves without clicks from
        // a reset; the cutoff glides exponentially from startHz to endHz.
        if (i % STEP == 0) filter.set(Biquad::Kind::Low, startHz * std::pow(ratio, double(i)), q);
        s[i] = filter.process(s[i]);
    }
}

void saturate(Samples& s, float drive) {
    // Dividing by tanh(drive) maps 1 to 1. With drive 2, an input of 0.5 gives tanh(1) / tanh(2) ≈
    // 0.79.
    const float norm = std::tanh(drive);
    for (float& x : s) x = std::tanh(drive * x) / norm;
}

void echo(Samples& s, double delaySeconds, float feedback, float wet) {
    const size_t delay = std::max<size_t>(1, samplesFor(delaySeconds));
    Samples line(s.size(), 0.0f);
    for (size_t i = 0; i < s.size(); ++i) {
        // `line` holds the input plus its fed-back repeats; repeats that would fall past the
        // buffer's end are dropped.
        const float delayed = i >= delay ? line[i - delay] : 0.0f;
        line[i] = s[i] + delayed * feedback;
        s[i] += delayed * wet;
    }
}

void chorus(Samples& s, double depthMs, double rateHz, float wet) {
    const Samples dry = s;
    // A 12 ms base delay plus a swing of depthMs.
    const double base = 0.012 * RATE, depth = depthMs * 0.001 * RATE;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / RATE;
        // Each tap's delay swings between base and base + depth. The two taps use different rates
        // and phases.
        const double a = base + depth * (1 + tableSine(rateHz * t)) * 0.5;
        const double b = base + depth * (1 + tableSine(rateHz * 1.31 * t + 0.3)) * 0.5;
        // Reads from the dry copy, so the taps never hear their own output.
        s[i] = dry[i] + wet * 0.5f * (readAt(dry, double(i) - a) + readAt(dry, double(i) - b));
    }
}

void mixInto(Samples& dst, const Samples& src, size_t at, float gain) {
    // Grows `dst` with zeros when `src` would run past its end.
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void scale(Samples& s, float gain) {
    for (float& x : s) x *= gain;
}

float peak(const Samples& s) {
    float top = 0;
    for (float x : s) top = std::max(top, std::fabs(x));
    return top;
}

float loudestRms(const Samples& s, double seconds) {
    // The window is clamped between one sample and the whole buffer, so a short buffer gets its
    // overall RMS.
    const size_t window = std::max<size_t>(1, std::min(s.size(), samplesFor(seconds)));
    double sum = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        // Sliding sum of squares over the last `window` samples; `best` keeps the largest.
        if (i >= window) sum -= double(s[i - window]) * s[i - window];
        best = std::max(best, sum);
    }
    // The max with 0 guards against rounding leaving the running sum slightly negative.
    return float(std::sqrt(std::max(0.0, best) / double(window)));
}

}  // namespace audio
