// The music instruments and the loop renderer.
#include "music.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <numbers>
#include <utility>

#include "contact.h"
#include "encode.h"
#include "loudness.h"

namespace audio {

namespace {

// renderSong takes the smaller of two gains: the step to the target loudness and the step that
// brings the true peak to this limit. With a mix at -20 LUFS peaking at -4 dBTP and a target of
// -16, it takes min(4, 2) = 2 dB, so the title ends up 2 LU under its target.
constexpr double TRUE_PEAK_LIMIT_DB = -2.0;  // the Ogg encoder adds a few tenths of a dB
constexpr float MUSIC_QUALITY = 0.4f;        // about 130 kbit/s stereo: 1-2 MB for a title of a minute or two

// A slow pitch wobble applied by resampling: vibrato for strings and flute.
Samples vibrato(const Samples& s, double rateHz, double cents) {
    Samples out(s.size());
    // The step size swings between 1 - depth and 1 + depth; for 12 cents depth = 2^(12/1200) - 1 ≈
    // 0.007, so reading runs up to 0.7 % fast or slow.
    const double depth = std::pow(2.0, cents / 1200.0) - 1.0;
    double position = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // The output keeps the input's length, and the read position truncates without
        // interpolation. When the position runs ahead, the clamp repeats the last sample.
        const size_t at = std::min(size_t(position), s.size() - 1);
        out[i] = s[at];
        position += 1.0 + depth * tableSine(rateHz * double(i) / RATE);
    }
    return out;
}

Samples pad(double hz, double seconds, float velocity) {
    const double release = 1.2;
    // The sound is rendered for the held time plus the release that adsr gets below, so the fade
    // has samples to act on after `seconds`.
    Samples s = supersaw(seconds + release, hz, 4, 14);
    // The cutoff follows the pitch up to 2600 Hz: 220 Hz gives 1100 Hz, while 660 Hz would give
    // 3300 Hz and is capped.
    lowpass(s, std::min(hz * 5, 2600.0), 0.6);
    adsr(s, 0.6, 0.5, 0.8f, release);
    scale(s, velocity);
    return s;
}

Samples strings(double hz, double seconds, float velocity) {
    const double release = 0.6;
    // Vibrato resamples the raw saws before the filter, so the filter does not wobble with the
    // pitch.
    Samples s = vibrato(supersaw(seconds + release, hz, 3, 8), 5.2, 12);
    lowpass(s, std::min(hz * 8, 5000.0), 0.7);
    adsr(s, 0.25, 0.3, 0.85f, release);
    scale(s, velocity);
    return s;
}

Samples bass(double hz, double seconds, float velocity) {
    const double release = 0.08;
    Samples s = tone(Wave::Saw, seconds + release, hz);
    mixInto(s, tone(Wave::Sine, seconds + release, hz), 0, 0.8f);
    // The filter closes from ten times to three times the note's pitch, for 55 Hz from 550 down to
    // 165 Hz.
    sweepLowpass(s, hz * 10, hz * 3, 1.2);
    adsr(s, 0.005, 0.15, 0.7f, release);
    scale(s, velocity);
    return s;
}

Samples subBass(double hz, double seconds, float velocity) {
    const double release = 0.3;
    Samples s = tone(Wave::Sine, seconds + release, hz);
    mixInto(s, tone(Wave::Triangle, seconds + release, hz), 0, 0.3f);
    adsr(s, 0.04, 0.3, 0.8f, release);
    scale(s, velocity);
    return s;
}

Samples pluck(double hz, double seconds, float velocity) {
    // There is no adsr, so the 0.4 s of extra length is the only room for the pluck envelope's
    // tail.
    Samples s = tone(Wave::Saw, seconds + 0.4, hz);
    mixInto(s, tone(Wave::Square, seconds + 0.4, hz * 1.003), 0, 0.4f);
    sweepLowpass(s, 6000, 700, 1.5);
    pluckEnvelope(s, 0.002, 0.12);
    scale(s, velocity);
    return s;
}

Samples bellVoice(double hz, double seconds, float velocity) {
    Samples s = fmTone(seconds + 1.5, hz, 3.5, 2.0, 0.3);
    pluckEnvelope(s, 0.002, 0.5);
    scale(s, velocity);
    return s;
}

Samples piano(double hz, double seconds, float velocity) {
    const double release = 0.35;
    // Velocity reaches fmTone as well as the final scale, so it changes the tone as well as the
    // level.
    Samples s = fmTone(seconds + release, hz, 1.0, 1.6 * velocity, 0.25);
    mixInto(s, fmTone(seconds + release, hz * 2, 7.0, 0.4, 0.05), 0, 0.15f);
    pluckEnvelope(s, 0.003, 0.7);
    // With zero attack and decay and full sustain, this adsr only adds the release fade at the
    // end.
    adsr(s, 0, 0, 1.0f, release);
    scale(s, velocity);
    return s;
}

Samples marimba(double hz, double seconds, float velocity) {
    // Every marimba note lasts at least 0.4 s, however short it is held, and the pluck envelope
    // alone shapes it.
    Samples s = fmTone(std::max(seconds, 0.4), hz, 4.0, 1.2, 0.02);
    mixInto(s, tone(Wave::Sine, std::max(seconds, 0.4), hz), 0, 0.6f);
    pluckEnvelope(s, 0.001, 0.09);
    scale(s, velocity);
    return s;
}

Samples flute(double hz, double seconds, float velocity) {
    const double release = 0.15;
    Samples s = tone(Wave::Sine, seconds + release, hz);
    mixInto(s, tone(Wave::Triangle, seconds + release, hz * 2), 0, 0.12f);
    // The noise seed is the pitch in whole hertz, so each pitch always gets the same breath.
    Samples breath = noise(seconds + release, uint32_t(hz));
    bandpass(breath, hz * 2, 3);
    mixInto(s, breath, 0, 0.15f);
    // Vibrato comes after the breath is mixed in, so the noise wobbles with the tone.
    s = vibrato(s, 5.0, 15);
    adsr(s, 0.06, 0.2, 0.8f, release);
    scale(s, velocity);
    return s;
}

Samples lead(double hz, double seconds, float velocity) {
    const double release = 0.1;
    Samples s = tone(Wave::Square, seconds + release, hz);
    mixInto(s, tone(Wave::Saw, seconds + release, hz * 1.004), 0, 0.5f);
    sweepLowpass(s, 4500, 1800, 1.0);
    s = vibrato(s, 5.5, 8);
    adsr(s, 0.01, 0.15, 0.7f, release);
    scale(s, velocity);
    return s;
}

Samples brass(double hz, double seconds, float velocity) {
    const double release = 0.15;
    Samples s = supersaw(seconds + release, hz, 3, 6);
    sweepLowpass(s, hz * 2, std::min(hz * 9, 6000.0), 0.9);
    adsr(s, 0.04, 0.2, 0.8f, release);
    saturate(s, 1.3f);
    scale(s, velocity);
    return s;
}

// The kick ignores pitch and held time. Its fixed seed 7 makes every kick identical apart from
// velocity.
Samples kick(float velocity) {
    Samples s = tone(Wave::Sine, 0.35, 130, 45);
    pluckEnvelope(s, 0.001, 0.08);
    Samples click = noise(0.01, 7);
    pluckEnvelope(click, 0.0005, 0.002);
    mixInto(s, click, 0, 0.3f);
    scale(s, velocity);
    return s;
}

// The seed comes from mixTrack's per-note counter, so successive snares differ.
Samples snare(float velocity, uint32_t seed) {
    Samples s = noise(0.25, seed);
    bandpass(s, 3000, 0.7);
    pluckEnvelope(s, 0.001, 0.05);
    Samples body = tone(Wave::Triangle, 0.15, 220, 180);
    pluckEnvelope(body, 0.001, 0.03);
    mixInto(s, body, 0, 0.7f);
    scale(s, velocity);
    return s;
}

Samples clap(float velocity, uint32_t seed) {
    Samples burst = noise(0.2, seed);
    bandpass(burst, 1500, 1.5);
    Samples s(burst.size(), 0.0f);
    for (int hit = 0; hit < 3; ++hit) {
        // Each hit needs a fresh copy, because pluckEnvelope changes its argument in place.
        Samples part(burst.begin(), burst.end());
        pluckEnvelope(part, 0.001, hit == 2 ? 0.04 : 0.006);
        // The hits fall 0, 10 and 20 ms apart, and only the last one decays long.
        mixInto(s, part, samplesFor(0.01 * hit), 0.7f);
    }
    // The offset copies run past the burst's end; this cuts the clap back to the burst's 0.2 s.
    s.resize(burst.size());
    scale(s, velocity);
    return s;
}

Samples hat(double seconds, float velocity, uint32_t seed) {
    Samples s = noise(std::max(0.05, seconds), seed);
    highpass(s, 7000);
    // The decay follows the held time up to 0.2 s: a 0.25 s hat gets 0.2 × 0.25 + 0.01 = 0.06.
    pluckEnvelope(s, 0.001, std::min(seconds, 0.2) * 0.25 + 0.01);
    scale(s, velocity);
    return s;
}

Samples shaker(float velocity, uint32_t seed) {
    Samples s = noise(0.12, seed);
    bandpass(s, 6000, 1.2);
    adsr(s, 0.03, 0.03, 0.5f, 0.06);
    scale(s, velocity);
    return s;
}

Samples tom(double hz, float velocity) {
    // The pitch falls from 1.6 times the note down to the note.
    Samples s = tone(Wave::Sine, 0.6, hz * 1.6, hz);
    pluckEnvelope(s, 0.001, 0.12);
    Samples skin = noise(0.05, uint32_t(hz));
    lowpass(skin, 2000);
    mixInto(s, skin, 0, 0.2f);
    scale(s, velocity);
    return s;
}

// Left and right gains of a constant-power pan (-1 left .. 1 right) at unit loudness.
std::pair<float, float> panGains(float gain, float pan) {
    // Pan -1 gives an angle of 0, so left = gain·√2 and right = 0. Pan 0 gives π/4, so both
    // channels get gain itself. The squares always sum to 2·gain².
    const double angle = (double(pan) + 1.0) * std::numbers::pi / 4.0;
    return {gain * float(std::cos(angle) * std::numbers::sqrt2), gain * float(std::sin(angle) * std::numbers::sqrt2)};
}

// Plays every note of a track into the mix, wrapping tails round to the start.
void mixTrack(const Song& song, const Track& track, Stereo& mix) {
    const auto [left, right] = panGains(track.gain, track.pan);
    const size_t length = mix.size();
    // The seed restarts at 1 for every track, so the n-th notes of two tracks get the same noise.
    uint32_t seed = 1;
    for (const Note& note : track.notes) {
        const Samples voice =
            playNote(track.instrument, noteHz(note.midi), note.beats * beatSeconds(song), note.velocity, seed++);
        // A start past the loop wraps: beat 130 of a 128-beat loop starts at beat 2.
        size_t at = samplesFor(note.beat * beatSeconds(song)) % length;
        for (float x : voice) {
            mix.left[at] += x * left;
            mix.right[at] += x * right;
            // Tails longer than the rest of the loop continue from sample 0. A voice longer than
            // the whole loop overlaps itself.
            if (++at == length) at = 0;
        }
    }
}

// A feedback echo run round the loop twice: the first round only fills the delay line,
// the second adds it, so the echoes of the last bars sound over the first ones exactly
// as they do when the loop repeats.
void circularEcho(Samples& channel, double delaySeconds, float feedback, float wet) {
    // The delay has at least one sample, so the line and the cursor wrap never work on zero
    // length.
    const size_t delay = std::max<size_t>(1, samplesFor(delaySeconds));
    Samples line(delay, 0.0f);
    size_t cursor = 0;
    for (int round = 0; round < 2; ++round) {
        for (float& x : channel) {
            const float delayed = line[cursor];
            // The line is written before x gains its echo, so the echo feeds back only through
            // `feedback`, never through `wet`.
            line[cursor] = x + delayed * feedback;
            // Round 0 leaves the channel untouched; it only primes the line with the loop's end.
            if (round == 1) x += delayed * wet;
            if (++cursor == delay) cursor = 0;
        }
    }
}

// Renders one title, writes its Ogg file and its contact sheet, and returns its level.
std::string writeTitle(const std::filesystem::path& out, const Song& song) {
    const Stereo loop = renderSong(song);
    tools::writeFile(out / "data" / "music" / song.file, encodeOgg({&loop.left, &loop.right}, MUSIC_QUALITY));
    // The stem is the name up to the first dot, so "calm.ogg" gives "calm". A name without a dot
    // is used whole.
    const std::string stem = song.file.substr(0, song.file.find('.'));
    tools::writePng(out / "contact" / ("music_" + stem + ".png"), contactSheet(loop, song.beats));
    return describeLevel({&loop.left, &loop.right});
}

}  // namespace

Samples playNote(Instrument instrument, double hz, double seconds, float velocity, uint32_t seed) {
    switch (instrument) {
        case Instrument::Pad: return pad(hz, seconds, velocity);
        case Instrument::Strings: return strings(hz, seconds, velocity);
        case Instrument::Bass: return bass(hz, seconds, velocity);
        case Instrument::SubBass: return subBass(hz, seconds, velocity);
        case Instrument::Pluck: return pluck(hz, seconds, velocity);
        case Instrument::Bell: return bellVoice(hz, seconds, velocity);
        case Instrument::Piano: return piano(hz, seconds, velocity);
        case Instrument::Marimba: return marimba(hz, seconds, velocity);
        case Instrument::Flute: return flute(hz, seconds, velocity);
        case Instrument::Lead: return lead(hz, seconds, velocity);
        case Instrument::Brass: return brass(hz, seconds, velocity);
        case Instrument::Kick: return kick(velocity);
        case Instrument::Snare: return snare(velocity, seed);
        case Instrument::Clap: return clap(velocity, seed);
        case Instrument::Hat: return hat(seconds, velocity, seed);
        case Instrument::Shaker: return shaker(velocity, seed);
        case Instrument::Tom: return tom(hz, velocity);
    }
    // This is reached only for a value outside the listed instruments; it gives an empty sound.
    return {};
}

Stereo renderSong(const Song& song) {
    // At 120 bpm, 128 beats give 64 s of samples.
    const size_t length = samplesFor(song.beats * beatSeconds(song));
    Stereo mix{Samples(length, 0.0f), Samples(length, 0.0f)};
    for (const Track& track : song.tracks) mixTrack(song, track, mix);
    // Slightly different delays left and right widen the echo.
    const double delay = song.echoBeats * beatSeconds(song);
    circularEcho(mix.left, delay, song.echoFeedback, song.echoWet);
    // The right delay is 2 % longer.
    circularEcho(mix.right, delay * 1.02, song.echoFeedback, song.echoWet);
    const double measured = integratedLoudness({&mix.left, &mix.right});
    // Silence measures -infinity; it is then left unscaled rather than given an infinite gain.
    if (std::isfinite(measured)) {
        const float gain = dbGain(std::min(song.loudness - measured, TRUE_PEAK_LIMIT_DB - truePeakDb(mix)));
        scale(mix.left, gain);
        scale(mix.right, gain);
    }
    return mix;
}

void writeMusic(const std::filesystem::path& out) {
    // Each title renders and encodes on its own thread; the files do not depend on
    // the order in which the threads finish.
    std::filesystem::create_directories(out / "data" / "music");
    // Both folders exist before any thread starts, so no writer has to create them.
    std::filesystem::create_directories(out / "contact");
    std::vector<std::future<std::string>> jobs;
    const std::vector<Song> songs = composeSongs();
    for (const Song& song : songs) {
        // The lambda holds `song` by reference into `songs`, which stays alive until every get()
        // below has returned.
        jobs.push_back(std::async(std::launch::async, [&out, &song] { return writeTitle(out, song); }));
    }
    std::string summaries;
    for (size_t i = 0; i < songs.size(); ++i) {
        char target[32];
        std::snprintf(target, sizeof target, " (target %.0f LUFS)", songs[i].loudness);
        // get() waits for each title in composeSongs order, so the list keeps that order whichever
        // thread finishes first.
        summaries += songs[i].file + ": " + songs[i].summary + "\n    " + jobs[i].get() + target + "\n";
    }
    tools::writeFile(out / "contact" / "music.txt", tools::Bytes(summaries.begin(), summaries.end()));
}

}  // namespace audio
