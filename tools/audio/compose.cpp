// Chords, keys and the layer writers of the composer.
#include "compose.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace audio {

namespace {

// One-bar rhythms (beat, length) for melodies; the calm ones first.
const std::vector<std::vector<std::pair<double, double>>> CALM_CELLS = {
    {{0, 2}, {2, 1}, {3, 1}},
    {{0, 1}, {1, 1}, {2, 2}},
    {{0, 3}, {3, 1}},
    {{0, 1.5}, {1.5, 0.5}, {2, 2}},
};
// Lively cells have more, shorter notes, and one of them rests on beat 0; makePhrase chooses a
// cell by its index, so reordering or adding cells changes the rhythm a given seed produces.
const std::vector<std::vector<std::pair<double, double>>> LIVELY_CELLS = {
    {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 1}, {3, 1}},       {{0, 1.5}, {1.5, 0.5}, {2, 1}, {3, 0.5}, {3.5, 0.5}},
    {{0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 1.5}, {3.5, 0.5}}, {{0.5, 0.5}, {1, 1}, {2, 0.5}, {2.5, 1.5}},
    {{0, 0.75}, {0.75, 0.75}, {1.5, 0.5}, {2, 2}},
};
// Last bar of a phrase: a note that settles.
const std::vector<std::pair<double, double>> CADENCE = {{0, 1}, {1, 3}};

Chord chord(int root, std::vector<int> intervals) { return Chord{root, std::move(intervals)}; }

Key key(int tonic, std::array<int, 7> scale) { return Key{tonic, scale}; }

bool inScale(const Key& key, int midi) {
    // Folds the note into 0–11 even below the tonic: tonic 60 and midi 59 give (-1 % 12 + 12) % 12
    // = 11, which the major scale contains.
    const int degree = ((midi - key.tonic) % 12 + 12) % 12;
    return std::find(key.scale.begin(), key.scale.end(), degree) != key.scale.end();
}

// Matches pitch classes in any octave: root 60 with intervals {0, 4, 7} accepts 76, because 76 -
// 60 - 4 = 12 folds to 0.
bool inChord(const Chord& chord, int midi) {
    for (int interval : chord.intervals) {
        if (((midi - chord.root - interval) % 12 + 12) % 12 == 0) return true;
    }
    return false;
}

// The nearest note to `midi` that `fits`, searching outward (downward first on ties).
template <typename Fits>
int nearest(int midi, Fits fits) {
    // Tries at most 11 semitones each way and gives back `midi` unchanged when nothing fits.
    // Distance 0 tests `midi` itself twice.
    for (int distance = 0; distance < 12; ++distance) {
        if (fits(midi - distance)) return midi - distance;
        if (fits(midi + distance)) return midi + distance;
    }
    return midi;
}

// Moves `steps` scale tones up (positive) or down from `midi`.
int moveInScale(const Key& key, int midi, int steps) {
    // Snaps to a scale tone first, so the result is always in the scale even with zero steps. In C
    // major, 61 snaps down to 60, and two steps up then land on 64.
    int note = nearest(midi, [&](int m) { return inScale(key, m); });
    const int direction = steps > 0 ? 1 : -1;
    // `!=` lets the same loop count up or down; with zero steps the loop never runs.
    for (int done = 0; done != steps; done += direction) {
        do {
            note += direction;
        } while (!inScale(key, note));
    }
    return note;
}

void addNote(Track& track, double beat, double beats, int midi, float velocity) {
    track.notes.push_back(Note{beat, beats, double(midi), velocity});
}

}  // namespace

Chord major(int root) { return chord(root, {0, 4, 7}); }
Chord minor(int root) { return chord(root, {0, 3, 7}); }
Chord major7(int root) { return chord(root, {0, 4, 7, 11}); }
Chord minor7(int root) { return chord(root, {0, 3, 7, 10}); }
Chord dominant7(int root) { return chord(root, {0, 4, 7, 10}); }
Chord sus4(int root) { return chord(root, {0, 5, 7}); }

Key majorKey(int tonic) { return key(tonic, {0, 2, 4, 5, 7, 9, 11}); }
Key minorKey(int tonic) { return key(tonic, {0, 2, 3, 5, 7, 8, 10}); }
Key dorianKey(int tonic) { return key(tonic, {0, 2, 3, 5, 7, 9, 10}); }

const Chord& Progression::at(double beat) const {
    // Truncates beat / beatsPerChord. Negative beats give the first chord and beats past the end
    // give the last. With 4 beats per chord, beat 9.5 gives chord 2.
    const size_t index = size_t(std::max(0.0, beat) / beatsPerChord);
    return chords[std::min(index, chords.size() - 1)];
}

// `a` is a copy and keeps its own beatsPerChord; `b`'s chord length is ignored.
Progression operator+(Progression a, const Progression& b) {
    a.chords.insert(a.chords.end(), b.chords.begin(), b.chords.end());
    return a;
}

// Tones past the chord's size climb octaves. For D (62) with intervals {0, 4, 7}, low 48 and tone
// 4: the octave is 1, the root moves into 48–59 as 50, and the result is 50 + 4 + 12 = 66.
int chordTone(const Chord& chord, int tone, int low) {
    const int count = int(chord.intervals.size());
    const int octave = tone / count;
    int root = chord.root;
    while (root < low) root += 12;
    while (root >= low + 12) root -= 12;
    return root + chord.intervals[size_t(tone % count)] + 12 * octave;
}

// Each chord starts at start + i × beatsPerChord and holds every one of its tones for the full
// chord length.
void holdChords(Track& track, const Progression& progression, double start, int low, float velocity) {
    for (size_t i = 0; i < progression.chords.size(); ++i) {
        const Chord& chord = progression.chords[i];
        for (size_t tone = 0; tone < chord.intervals.size(); ++tone) {
            addNote(track, start + double(i) * progression.beatsPerChord, progression.beatsPerChord,
                    chordTone(chord, int(tone), low), velocity);
        }
    }
}

// Step beats are counted from each chord's start and are not trimmed, so a step past beatsPerChord
// overlaps the next chord.
void chordPattern(Track& track, const Progression& progression, double start, const std::vector<Step>& pattern,
                  int low) {
    for (size_t i = 0; i < progression.chords.size(); ++i) {
        for (const Step& step : pattern) {
            addNote(track, start + double(i) * progression.beatsPerChord + step.beat, step.beats,
                    chordTone(progression.chords[i], step.tone, low), step.velocity);
        }
    }
}

void arpeggiate(Track& track, const Progression& progression, double start, double step, const std::vector<int>& order,
                int low, float velocity) {
    // The number of notes is the progression length divided by the step, rounded: 4 chords of 4
    // beats at step 0.5 give 32 notes.
    const int count = int(std::lround(progression.beats() / step));
    for (int n = 0; n < count; ++n) {
        const double beat = n * step;
        // Notes on whole beats sound at full velocity and the notes between them at 75%.
        const float accent = std::fmod(beat, 1.0) == 0.0 ? 1.0f : 0.75f;
        // Each note lasts 1.5 steps, so it overlaps the next. The chord is looked up at each
        // note's own beat, and `order` repeats cyclically.
        addNote(track, start + beat, step * 1.5, chordTone(progression.at(beat), order[size_t(n) % order.size()], low),
                velocity * accent);
    }
}

void drumBars(Track& track, double start, int bars, const std::string& steps, double midi) {
    // Bars are 4 beats long and each character is a quarter beat, so a 16-character string fills
    // one bar exactly; a longer one runs into the next bar.
    for (int bar = 0; bar < bars; ++bar) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const char hit = steps[i];
            if (hit == '.') continue;
            // Any character other than 'X', 'x' or '.' plays soft, not only 'o'.
            const float velocity = hit == 'X' ? 1.0f : hit == 'x' ? 0.75f : 0.45f;
            track.notes.push_back(Note{start + bar * 4.0 + double(i) * 0.25, 0.25, midi, velocity});
        }
    }
}

std::vector<MelodyNote> makePhrase(uint32_t head, uint32_t tail, bool lively) {
    const auto& cells = lively ? LIVELY_CELLS : CALM_CELLS;
    std::vector<MelodyNote> phrase;
    auto addBar = [&](const std::vector<std::pair<double, double>>& cell, int bar, Noise& choice, int tendency) {
        for (const auto& [beat, beats] : cell) {
            // The table leans upward, with its values summing to +3, and the tendency added below
            // tilts it further.
            static constexpr int MOVES[] = {-2, -1, -1, 0, 1, 1, 2, 3};
            // Adds the tendency either zero times or once, then clamps: 3 + 1 = 4 in the head
            // bars, -2 - 1 = -3 in the tail bars.
            const int move = std::clamp(MOVES[choice.pick(8)] + tendency * (choice.pick(2)), -3, 4);
            phrase.push_back(MelodyNote{bar * 4.0 + beat, beats, move});
        }
    };
    // Separate generators keep the answer dependent only on `tail`, so phrases sharing `head` open
    // with identical bars. Each generator draws a cell and then one move per note, so the order of
    // pick calls fixes the output.
    Noise headChoice(head), tailChoice(tail);
    addBar(cells[size_t(headChoice.pick(int(cells.size())))], 0, headChoice, 1);
    addBar(cells[size_t(headChoice.pick(int(cells.size())))], 1, headChoice, 1);
    addBar(cells[size_t(tailChoice.pick(int(cells.size())))], 2, tailChoice, -1);
    // The cadence rhythm is fixed, but its moves are still drawn from the tail generator.
    addBar(CADENCE, 3, tailChoice, -1);
    return phrase;
}

void sing(Track& track, const Progression& progression, const Key& key, double start,
          const std::vector<MelodyNote>& phrase, int low, int high, float velocity) {
    // Starts on the first chord's tone nearest the middle of the range.
    int current = nearest((low + high) / 2, [&](int m) { return inChord(progression.at(0), m); });
    for (const MelodyNote& note : phrase) {
        // A move that would leave the range is mirrored. The mirrored target may still fall
        // outside, and the range check below handles that.
        int target = moveInScale(key, current, note.move);
        if (target < low || target > high) target = moveInScale(key, current, -note.move);
        // Looks up the chord at the phrase beat, not start + beat, so the phrase's first bar lines
        // up with the progression's first chord.
        const Chord& chord = progression.at(note.beat);
        // Beats 0 and 2 of each bar, and notes of 1.5 beats or more, count as strong and must be
        // chord tones; the others only need to be in the scale.
        const bool strong = std::fmod(note.beat, 2.0) == 0.0 || note.beats >= 1.5;
        // When no fitting note lies within 11 semitones, nearest returns the target even if it is
        // out of range.
        current = nearest(
            target, [&](int m) { return m >= low && m <= high && (strong ? inChord(chord, m) : inScale(key, m)); });
        const float accent = std::fmod(note.beat, 1.0) == 0.0 ? 1.0f : 0.85f;
        // Each note sounds for 95% of its length, leaving a short gap before the next.
        addNote(track, start + note.beat, note.beats * 0.95, current, velocity * accent);
    }
}

}  // namespace audio
