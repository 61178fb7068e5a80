// Levelling and writing of the effect sounds.
#include "sfx.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "contact.h"
#include "encode.h"
#include "loudness.h"

namespace audio {

namespace {

constexpr double PEAK_LIMIT_DB = -2.0;  // leaves room for the Ogg decoder's small overshoot
constexpr double START_DB = -60.0;      // an effect's first sample is at least this loud
constexpr double END_DB = -50.0;        // and it ends with a short fade once it falls below this
constexpr float EFFECT_QUALITY = 0.5f;

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Rounds peaks above `ceiling` smoothly towards it; quieter samples pass nearly unchanged.
void softLimit(Samples& s, float ceiling) {
    if (peak(s) <= ceiling) return;
    for (float& x : s) x = ceiling * std::tanh(x / ceiling);
}

// Cuts what comes before the first sample louder than START_DB and after the last one
// louder than END_DB, then fades the last 15 ms so the cut does not click.
void trimEdges(Samples& s) {
    const auto audible = [](float level) { return [level](float x) { return std::fabs(x) >= level; }; };
    const auto first = std::find_if(s.begin(), s.end(), audible(dbGain(START_DB)));
    const auto last = std::find_if(s.rbegin(), s.rend(), audible(dbGain(END_DB))).base();
    s = first < last ? Samples(first, last) : Samples();
    fadeEdges(s, 0.0005, 0.015);
}

}  // namespace

double roleLoudness(Role role) {
    // At the game's default volumes (music at half, effects at three quarters) the level
    // music plays near -22.5 LUFS: board events stand about 4 LU above it, rewards 2,
    // movement sits level with it and the interface under it.
    switch (role) {
        case Role::Interface: return -22.0;
        case Role::Movement: return -20.0;
        case Role::Reward: return -18.0;
        case Role::BoardEvent: return -16.0;
    }
    return -20.0;
}

Samples levelEffect(Samples raw, double loudness) {
    highpass(raw, 30);                      // no sub-sonic offset that would eat headroom
    for (int pass = 0; pass < 3; ++pass) {  // limiting lowers the loudness a little; the next pass makes it up
        const double measured = integratedLoudness({&raw});
        if (!std::isfinite(measured)) return raw;
        scale(raw, dbGain(loudness - measured));
        softLimit(raw, dbGain(PEAK_LIMIT_DB));
    }
    trimEdges(raw);
    return raw;
}

Samples renderEffect(const EffectRecipe& recipe) { return levelEffect(recipe.render(), roleLoudness(recipe.role)); }

void writeEffects(const std::filesystem::path& out) {
    Samples all;  // every effect in table order, a quarter second apart, for the review sheet
    std::string levels;
    for (const EffectRecipe& recipe : effectRecipes()) {
        const Samples sound = renderEffect(recipe);
        const tools::Bytes bytes =
            endsWith(recipe.file, ".wav") ? encodeWav(sound) : encodeOgg({&sound}, EFFECT_QUALITY);
        tools::writeFile(out / "data" / "sfx" / recipe.file, bytes);
        mixInto(all, sound, all.size());
        all.resize(all.size() + samplesFor(0.25), 0.0f);
        char line[128];
        std::snprintf(line, sizeof line, "%-18s %s (target %.0f LUFS)\n", recipe.file.c_str(),
                      describeLevel({&sound}).c_str(), roleLoudness(recipe.role));
        levels += line;
    }
    tools::writePng(out / "contact" / "sfx.png", contactSheet(Stereo{all, all}, 0));
    tools::writeFile(out / "contact" / "sfx.txt", tools::Bytes(levels.begin(), levels.end()));
}

}  // namespace audio
