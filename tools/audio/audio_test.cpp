// The synthesiser's pieces: filters and levels, file encoders, the loop renderer's
// wrap-around and the composer's harmony rules.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <numeric>
#include <set>
#include <stdexcept>

#include "compose.h"
#include "encode.h"
#include "loudness.h"
#include "music.h"
#include "sfx.h"

namespace audio {
namespace {

// Passing the buffer's full duration as the window makes this a single RMS over the whole buffer.
float rms(const Samples& s) { return loudestRms(s, double(s.size()) / RATE); }

// Decodes Ogg bytes from memory with libvorbisfile into one buffer per channel.
std::vector<Samples> decodeOgg(const tools::Bytes& bytes) {
    // fmemopen exposes the bytes as a FILE so ov_open can read them. The cast only satisfies
    // fmemopen's non-const parameter; mode "rb" does not write.
    FILE* file = fmemopen(const_cast<uint8_t*>(bytes.data()), bytes.size(), "rb");
    OggVorbis_File vf;
    // An EXPECT rather than an ASSERT, because gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    EXPECT_EQ(ov_open(file, &vf, nullptr, 0), 0);
    std::vector<Samples> out(size_t(ov_info(&vf, -1)->channels));
    float** pcm = nullptr;
    int section = 0;
    // ov_read_float returns the frames read per channel: 0 at the end and negative on an error,
    // and both stop the loop. pcm belongs to the decoder and is valid only until the next call, so
    // each channel is copied at once.
    for (long n; (n = ov_read_float(&vf, &pcm, 4096, &section)) > 0;) {
        for (size_t c = 0; c < out.size(); ++c) out[c].insert(out[c].end(), pcm[c], pcm[c] + n);
    }
    // ov_clear also closes the FILE that ov_open took.
    ov_clear(&vf);
    return out;
}

TEST(Dsp, FiltersPassTheirBandAndStopTheOther) {
    // The filters are checked from both sides: a tone well inside the band keeps its level, and
    // one a decade or more outside falls below 0.01 RMS.
    Samples low = tone(Wave::Sine, 0.5, 100), high = tone(Wave::Sine, 0.5, 10000);
    lowpass(low, 1000);
    lowpass(high, 1000);
    EXPECT_GT(rms(low), 0.6f);
    EXPECT_LT(rms(high), 0.01f);
    Samples bass = tone(Wave::Sine, 0.5, 50);
    highpass(bass, 2000);
    EXPECT_LT(rms(bass), 0.01f);
}

// Upward zero crossings per second: the frequency of a plain tone.
double crossingsPerSecond(const Samples& s) {
    int crossings = 0;
    // There is one upward crossing per period, so a 1 s tone at 440 Hz gives 440 ± 1.
    for (size_t i = 1; i < s.size(); ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    return crossings * double(RATE) / double(s.size());
}

TEST(Dsp, OscillatorsPlayTheirPitch) {
    EXPECT_NEAR(crossingsPerSecond(tone(Wave::Sine, 1.0, 440)), 440, 1);
    EXPECT_NEAR(crossingsPerSecond(tone(Wave::Square, 1.0, 220)), 220, 1);
    // MIDI 69 maps to 440 Hz; 81, twelve semitones up, doubles it.
    EXPECT_NEAR(noteHz(69), 440.0, 1e-9);
    EXPECT_NEAR(noteHz(81), 880.0, 1e-9);
    const Samples glide = tone(Wave::Sine, 1.0, 200, 800);
    // A glide from 200 to 800 Hz: its first tenth of a second must stay under 260 Hz and its last
    // tenth exceed 700 Hz.
    const Samples head(glide.begin(), glide.begin() + RATE / 10), tail(glide.end() - RATE / 10, glide.end());
    EXPECT_LT(crossingsPerSecond(head), 260);
    EXPECT_GT(crossingsPerSecond(tail), 700);
    // Without modulation FM is a plain sine.
    const Samples plain = fmTone(0.1, 500, 2.0, 0.0, 0.1), sine = tone(Wave::Sine, 0.1, 500);
    // Every 97th sample is compared, spreading the check over the buffer without testing each
    // sample.
    for (size_t i = 0; i < plain.size(); i += 97) EXPECT_NEAR(plain[i], sine[i], 1e-3f);
}

TEST(Dsp, EchoRepeatsAfterItsDelay) {
    Samples s(RATE, 0.0f);
    // A unit impulse, so each repeat's value is its gain directly: 0.8 after 0.1 s, then 0.8 × 0.5
    // = 0.4 after 0.2 s, and still 0 one sample before the first delay.
    s[0] = 1.0f;
    echo(s, 0.1, 0.5f, 0.8f);
    EXPECT_FLOAT_EQ(s[samplesFor(0.1)], 0.8f);
    EXPECT_FLOAT_EQ(s[samplesFor(0.2)], 0.4f);
    EXPECT_FLOAT_EQ(s[samplesFor(0.1) - 1], 0.0f);
    Samples mixed;
    // Mixing 10 samples at offset 5 grows the empty destination to 15; the samples before the
    // offset stay 0, and the rest get the 0.5 gain.
    mixInto(mixed, Samples(10, 1.0f), 5, 0.5f);
    ASSERT_EQ(mixed.size(), 15u);
    EXPECT_EQ(mixed[4], 0.0f);
    EXPECT_EQ(mixed[5], 0.5f);
}

TEST(Dsp, NoiseIsRepeatableAndBounded) {
    // The same seed gives identical samples and a different seed different ones. Uniform noise on
    // [-1, 1] has an RMS of 1/√3 ≈ 0.577.
    const Samples a = noise(0.2, 7), b = noise(0.2, 7), c = noise(0.2, 8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_LE(peak(a), 1.0f);
    EXPECT_NEAR(rms(a), 1.0f / std::sqrt(3.0f), 0.02f);
}

TEST(Dsp, EnvelopesStartAndEndQuiet) {
    Samples s = tone(Wave::Square, 0.3, 200);
    // After the envelope, the first sample must be exactly 0, the last under 0.01, and the peak
    // still close to full scale.
    adsr(s, 0.01, 0.05, 0.5f, 0.1);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_LT(std::fabs(s.back()), 0.01f);
    EXPECT_NEAR(peak(s), 1.0f, 0.01f);
}

TEST(Loudness, ReadsTheReferenceToneAndGatesSilence) {
    Samples sine = tone(Wave::Sine, 5.0, 997);
    // A 997 Hz sine at -20 dB reads -23 on one channel; the same signal on two channels adds their
    // energy, +3 dB, giving -20.
    scale(sine, dbGain(-20));
    EXPECT_NEAR(integratedLoudness({&sine}), -23.0, 0.1);
    EXPECT_NEAR(integratedLoudness({&sine, &sine}), -20.0, 0.1);
    // Five seconds of tone, fifteen of near-silence: only the blocks across the edge count
    // besides the tone (ungated the mean would read -29).
    Samples gapped = sine;
    // The padding takes the buffer to 20 s, with 15 s at a level of 1e-5.
    gapped.resize(sine.size() * 4, 1e-5f);
    EXPECT_NEAR(integratedLoudness({&gapped}), -23.1, 0.1);
    const Samples silence(RATE, 0.0f), hum(RATE, 1e-5f);
    // Pure silence and the 1e-5 hum both leave no block above the gate, and the result is
    // -INFINITY rather than a finite number.
    EXPECT_EQ(integratedLoudness({&silence}), -INFINITY);
    EXPECT_EQ(integratedLoudness({&hum}), -INFINITY);
}

TEST(Loudness, TruePeakFindsTheTopBetweenSamples) {
    // A quarter of the rate, sampled 45 degrees off its peaks: every sample is at 0.707 of the top.
    Samples s(RATE);
    // The phase advances by π/2 per sample (four samples per period) starting at π/4, so every
    // sample is ±0.5 × 0.707, or -9.03 dB, while the true top of 0.5 is -6.02 dB.
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * float(std::sin(std::numbers::pi * (double(i) / 2 + 0.25)));
    EXPECT_NEAR(20 * std::log10(peak(s)), -9.03, 0.05);
    EXPECT_NEAR(truePeakDb(s), -6.02, 0.2);
    EXPECT_NEAR(truePeakDb(tone(Wave::Sine, 0.5, 1000)), 0.0, 0.05);
    EXPECT_EQ(truePeakDb(Samples(100, 0.0f)), -INFINITY);
}

TEST(Effects, LevellingReachesTheLoudnessAndKeepsHeadroom) {
    Samples quiet = tone(Wave::Sine, 0.4, 440);
    scale(quiet, 0.05f);
    const Samples levelled = levelEffect(quiet, -20.0);
    EXPECT_NEAR(integratedLoudness({&levelled}), -20.0, 0.2);
    // 4410 samples at 0.001 with a single full-scale spike: levelEffect must cap the gain so the
    // peak stays under -2 dB.
    Samples click(4410, 0.001f);
    click[100] = 1.0f;  // quiet overall, so the loudness gain would push its peak past full scale
    EXPECT_LT(peak(levelEffect(click, -12.0)), dbGain(-2.0));
}

TEST(Effects, EveryRecipeRendersAShortNonSilentSound) {
    std::set<std::string> names;
    for (const EffectRecipe& recipe : effectRecipes()) {
        const Samples s = renderEffect(recipe);
        // insert's second is false when a file name appears a second time.
        EXPECT_TRUE(names.insert(recipe.file).second) << recipe.file << " twice";
        EXPECT_GT(s.size(), samplesFor(0.03)) << recipe.file;
        EXPECT_LT(s.size(), samplesFor(2.5)) << recipe.file;
        EXPECT_GT(peak(s), 0.1f) << recipe.file;
        EXPECT_EQ(s, renderEffect(recipe)) << recipe.file << " not repeatable";
        EXPECT_NEAR(integratedLoudness({&s}), roleLoudness(recipe.role), 1.0) << recipe.file;
        // It starts at once and stops soon after it has become inaudible.
        const auto quieter = [&](double db) { return [db](float x) { return std::fabs(x) < dbGain(db); }; };
        const auto lead = std::find_if_not(s.begin(), s.end(), quieter(-60)) - s.begin();
        const auto tail = std::find_if_not(s.rbegin(), s.rend(), quieter(-50)) - s.rbegin();
        EXPECT_LE(lead, std::ptrdiff_t(samplesFor(0.002))) << recipe.file;
        EXPECT_LE(tail, std::ptrdiff_t(samplesFor(0.02))) << recipe.file;
    }
}

// The effect written as `file`, rendered and levelled.
Samples effect(const std::string& file) {
    // A linear search by file name. ADD_FAILURE lets the test carry on with an empty buffer
    // instead of stopping.
    for (const EffectRecipe& recipe : effectRecipes()) {
        if (recipe.file == file) return renderEffect(recipe);
    }
    ADD_FAILURE() << file << " has no recipe";
    return {};
}

// Pitch in Hz of the 20 ms from `start`: the shortest lag (100 Hz to 2 kHz) whose
// autocorrelation comes within 10 % of the best, or 0 when nothing repeats.
double framePitch(const Samples& s, size_t start) {
    // The frame is 20 ms, and lags run from RATE/2000 to RATE/100 samples, which are the periods
    // of 2 kHz and 100 Hz.
    const size_t frame = samplesFor(0.02), shortest = RATE / 2000, longest = RATE / 100;
    std::vector<double> correlation(longest + 1, 0.0);
    // The tiny starting energy keeps a silent frame from dividing by zero. Dividing by the frame's
    // energy puts a perfectly repeating lag near 1.
    double energy = 1e-12;
    for (size_t i = 0; i < frame; ++i) energy += double(s[start + i]) * s[start + i];
    for (size_t lag = shortest; lag <= longest; ++lag) {
        // Reads up to start + frame + longest samples, so the caller must leave that much room
        // after `start`.
        for (size_t i = 0; i < frame; ++i) correlation[lag] += double(s[start + i]) * s[start + i + lag] / energy;
    }
    const double best = *std::max_element(correlation.begin(), correlation.end());
    if (best < 0.5) return 0;
    size_t lag = shortest;
    while (correlation[lag] < 0.9 * best || correlation[lag] < correlation[lag + 1]) ++lag;
    return double(RATE) / double(lag);
}

TEST(Effects, TheMatchChimeIsShortWithOneClearPitch) {
    const Samples chime = effect("swap.wav");
    EXPECT_GE(chime.size(), samplesFor(0.15));
    EXPECT_LE(chime.size(), samplesFor(0.4));
    const float top = peak(chime);
    size_t onset = 0;
    while (std::fabs(chime[onset]) < 0.5f * top) ++onset;
    EXPECT_LE(onset, samplesFor(0.005));
    std::vector<double> pitches;
    // Non-overlapping 20 ms frames, taken only while a whole frame plus the longest lag still fits
    // in the sound.
    for (size_t at = 0; at + samplesFor(0.02) + RATE / 100 < chime.size(); at += samplesFor(0.02)) {
        pitches.push_back(framePitch(chime, at));
    }
    std::vector<double> sorted = pitches;
    std::sort(sorted.begin(), sorted.end());
    // The median is taken over all frames, including those that return 0 for no pitch. It must
    // exceed 100 Hz, and at least 80 % of frames must lie within 3 % of it.
    const double median = sorted[sorted.size() / 2];
    EXPECT_GT(median, 100.0);
    const auto steady = std::count_if(pitches.begin(), pitches.end(),
                                      [&](double hz) { return std::fabs(hz - median) < 0.03 * median; });
    EXPECT_GE(double(steady), 0.8 * double(pitches.size())) << "pitch " << median << " Hz";
}

TEST(Encode, WavHeaderDescribesMono16BitData) {
    // Four samples at 2 bytes each make 8 data bytes after the 44-byte header. The third sample
    // (-1) sits at byte 48, and the fourth (2.0) at byte 50.
    const Samples s = {0.0f, 0.5f, -1.0f, 2.0f};
    const tools::Bytes wav = encodeWav(s);
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(wav[22], 1);                     // channels
    EXPECT_EQ(wav[24] | wav[25] << 8, 44100);  // rate (low bytes)
    EXPECT_EQ(int16_t(wav[48] | wav[49] << 8), -32767);
    EXPECT_EQ(int16_t(wav[50] | wav[51] << 8), 32767);  // clamped, not wrapped
}

TEST(Encode, OggKeepsLengthAndIsRepeatable) {
    const Samples s = tone(Wave::Sine, 0.7, 330);
    const tools::Bytes first = encodeOgg({&s}, 0.4f);
    // Encoding the same input twice must give identical bytes. The decoded length must match the
    // input, and the RMS must agree within 0.02.
    EXPECT_EQ(first, encodeOgg({&s}, 0.4f));
    const std::vector<Samples> decoded = decodeOgg(first);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].size(), s.size());
    EXPECT_NEAR(rms(decoded[0]), rms(s), 0.02f);
}

TEST(Encode, StereoOggKeepsItsChannelsApart) {
    // Only the left channel has a tone, so any leak into the silent right channel shows as right
    // RMS; left must exceed 1000 times right plus 0.1. Channels of unequal length must throw.
    const Samples left = tone(Wave::Sine, 0.5, 440), right(left.size(), 0.0f);
    const std::vector<Samples> decoded = decodeOgg(encodeOgg({&left, &right}, 0.4f));
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_GT(rms(decoded[0]), 1000 * rms(decoded[1]) + 0.1f);
    const Samples shorter(10, 0.0f);
    EXPECT_THROW(encodeOgg({&left, &shorter}, 0.4f), std::runtime_error);
}

TEST(Music, EveryTitleIsAWholeNumberOfBarsWithNotesInsideIt) {
    std::set<std::string> files;
    for (const Song& song : composeSongs()) {
        EXPECT_TRUE(files.insert(song.file).second) << song.file;
        // Beats must be a multiple of 4. The length must be 55 to 120 s, and every note must start
        // inside [0, beats) with MIDI numbers 28 to 100.
        EXPECT_EQ(song.beats % 4, 0) << song.file;
        const double seconds = song.beats * beatSeconds(song);
        EXPECT_GT(seconds, 55.0) << song.file;
        EXPECT_LT(seconds, 120.0) << song.file;
        EXPECT_FALSE(song.summary.empty()) << song.file;
        for (const Track& part : song.tracks) {
            EXPECT_FALSE(part.notes.empty()) << song.file;
            for (const Note& note : part.notes) {
                EXPECT_GE(note.beat, 0.0) << song.file;
                EXPECT_LT(note.beat, song.beats) << song.file;
                EXPECT_GE(note.midi, 28) << song.file;
                EXPECT_LE(note.midi, 100) << song.file;
            }
        }
    }
    EXPECT_EQ(files, (std::set<std::string>{"ambient.ogg", "ingame1.ogg", "ingame2.ogg", "win.ogg", "main.ogg"}));
}

// The music title `file` as the generator wrote it, one buffer per channel.
std::vector<Samples> writtenTitle(const std::string& file) {
    // The data directory macro is a string literal joined to "/music/" at compile time. The test
    // reads the files on disk, so they must already have been generated.
    return decodeOgg(tools::readFile(PENDREL_DATA_DIR "/music/" + file));
}

// The share of a sound's energy below 120 Hz.
double lowShare(const Samples& s) {
    // Two passes of the 120 Hz lowpass steepen the cut. The share is checked on the left channel
    // only and must lie between 5 % and 25 %.
    Samples low = s;
    lowpass(low, 120);
    lowpass(low, 120);
    const auto energy = [](const Samples& x) { return std::inner_product(x.begin(), x.end(), x.begin(), 0.0); };
    return energy(low) / energy(s);
}

TEST(Music, EveryWrittenTitleHasItsLoudnessHeadroomAndALowEnd) {
    for (const Song& song : composeSongs()) {
        const std::vector<Samples> title = writtenTitle(song.file);
        ASSERT_EQ(title.size(), 2u) << song.file;
        EXPECT_NEAR(integratedLoudness({&title[0], &title[1]}), song.loudness, 1.0) << song.file;
        EXPECT_LE(std::max(truePeakDb(title[0]), truePeakDb(title[1])), -1.0) << song.file;
        const double low = lowShare(title[0]);
        EXPECT_TRUE(low > 0.05 && low < 0.25) << song.file << ": " << low * 100 << " % below 120 Hz";
    }
}

TEST(Music, BoardEventsStandAboveTheLevelMusicAtDefaultVolumes) {
    double music = -INFINITY;  // the louder level title, at the default music volume of 140/280
    for (const char* file : {"ingame1.ogg", "ingame2.ogg"}) {
        const std::vector<Samples> title = writtenTitle(file);
        // 20·log10(0.5) ≈ -6.0 dB for the volume of 140/280. For effects, 20·log10(0.75) ≈ -2.5 dB
        // for 210/280. Each effect must end at least 3 dB above the louder level title.
        music = std::max(music, integratedLoudness({&title[0], &title[1]}) + 20 * std::log10(0.5));
    }
    for (const char* file : {"moss2.ogg", "stone2.ogg", "bomb.ogg", "explosion.ogg", "explosion2.wav"}) {
        const Samples sound = effect(file);  // at the default effect volume of 210/280
        EXPECT_GE(integratedLoudness({&sound}) + 20 * std::log10(0.75), music + 3.0) << file;
    }
}

TEST(Music, NotesPastTheEndWrapRoundToTheStart) {
    // 8 beats at 120 give a 4 s loop, matching the length check. The note starts at beat 7 (3.5 s)
    // and runs past beat 8, so its overrun must be heard in the first 0.4 s; the whole loop must
    // keep its true peak at -2 dB.
    Song song{"test.ogg", "", 120, 8, 0.5, 0.0f, 0.0f, {}};
    song.tracks.push_back(Track{Instrument::Pad, 1.0f, 0.0f, {Note{7, 2, 60, 1.0f}}});
    const Stereo loop = renderSong(song);
    EXPECT_EQ(loop.size(), samplesFor(4.0));
    const Samples head(loop.left.begin(), loop.left.begin() + std::ptrdiff_t(samplesFor(0.4)));
    EXPECT_GT(peak(head), 0.05f);
    EXPECT_LE(truePeakDb(loop), -2.0 + 1e-3);
}

TEST(Music, EchoRunsRoundTheLoop) {
    Song song{"test.ogg", "", 120, 8, 1.0, 0.5f, 0.5f, {}};
    song.tracks.push_back(Track{Instrument::Kick, 1.0f, 0.0f, {Note{7.5, 0.25, 60, 1.0f}}});
    const Stereo loop = renderSong(song);
    // The kick at 3.75 s echoes half a second later, at 0.25 s of the next round.
    const Samples echoed(loop.left.begin() + std::ptrdiff_t(samplesFor(0.2)),
                         loop.left.begin() + std::ptrdiff_t(samplesFor(0.4)));
    EXPECT_GT(peak(echoed), 0.1f);
}

TEST(Compose, MelodyStaysInRangeAndLandsOnChordTones) {
    const Key key = majorKey(60);
    const Progression progression{{major(48), minor(57), major(53), major(55)}, 4};
    Track voice;
    sing(voice, progression, key, 0, makePhrase(3, 4, true), 64, 79, 1.0f);
    ASSERT_FALSE(voice.notes.empty());
    for (const Note& note : voice.notes) {
        EXPECT_GE(note.midi, 64);
        EXPECT_LE(note.midi, 79);
        // Adding 120 keeps the modulo non-negative. The degree must be one of C major's seven, and
        // on every fourth beat the note must be a tone of the chord playing there.
        const int degree = (int(note.midi) - 60 + 120) % 12;
        EXPECT_TRUE(std::set<int>({0, 2, 4, 5, 7, 9, 11}).count(degree)) << note.midi << " outside C major";
        if (std::fmod(note.beat, 4.0) == 0.0) {
            const Chord& chord = progression.at(note.beat);
            const int fromRoot = (int(note.midi) - chord.root + 120) % 12;
            EXPECT_TRUE(std::set<int>(chord.intervals.begin(), chord.intervals.end()).count(fromRoot))
                << "beat " << note.beat;
        }
    }
}

TEST(Compose, PatternsFollowTheBeatGrid) {
    const Progression progression{{major(48), minor(57)}, 4};
    Track arp;
    // Notes start at beat 16, one every half beat, so notes[8] falls at beat 20, in the second
    // chord (A minor). There 76 is its fifth and 69 its root.
    arpeggiate(arp, progression, 16, 0.5, {0, 1, 2}, 60, 1.0f);
    ASSERT_EQ(arp.notes.size(), 16u);
    EXPECT_EQ(arp.notes[0].beat, 16.0);
    EXPECT_EQ(arp.notes[8].midi, 76);  // second chord from beat 4: its fifth, then its root
    EXPECT_EQ(arp.notes[9].midi, 69);
    EXPECT_LT(arp.notes[1].velocity, arp.notes[0].velocity);  // off-beats lighter
    Track drums;
    // Sixteen steps per bar of four beats, a quarter beat each. X, x and o place hits and '.'
    // rests, so two bars give 6 notes, and notes[4] is the x at step 4 of the second bar, beat 5.
    // Velocities fall from X to x to o.
    drumBars(drums, 0, 2, "X...x...o.......");
    ASSERT_EQ(drums.notes.size(), 6u);
    EXPECT_EQ(drums.notes[4].beat, 5.0);
    EXPECT_GT(drums.notes[0].velocity, drums.notes[1].velocity);
    EXPECT_GT(drums.notes[1].velocity, drums.notes[2].velocity);
    EXPECT_EQ(makePhrase(5, 6, true).size(), makePhrase(5, 6, true).size());
    EXPECT_EQ(makePhrase(5, 6, false).back().beat, 13.0);  // every phrase settles on a long last note
}

TEST(Compose, ChordTonesAreVoicedFromTheGivenFloor) {
    // The root is voiced at or above the floor and the upper tones are stacked on it. For A minor
    // over 60 that gives 69, then 72; index 3 wraps past the triad to 81, an octave above the
    // root. For C major over 36, the fifth is 43.
    EXPECT_EQ(chordTone(minor(57), 0, 60), 69);
    EXPECT_EQ(chordTone(minor(57), 1, 60), 72);
    EXPECT_EQ(chordTone(minor(57), 3, 60), 81);
    EXPECT_EQ(chordTone(major(48), 2, 36), 43);
}

}  // namespace
}  // namespace audio
