// The game's effect sounds: one recipe per file of the sound folder, each a short
// function of the synthesiser's blocks, so one sound can be retuned alone.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "dsp.h"

namespace audio {

// What an effect does in the game, which decides how loud it stands in the mix.
enum class Role {
    Interface,   // buttons, pointer, dialogs, picking gems: under the music's level
    Movement,    // gems and pieces moving and landing: just above the interface
    Reward,      // matches, collecting, charging: clearly above the music
    BoardEvent,  // moss, stone, bombs, explosions, meteors: the loudest
};

// Integrated loudness in LUFS that every effect of a role is levelled to.
double roleLoudness(Role role);

// One effect file: its name under data/sfx/ (".ogg" or ".wav" decides the format), its
// role and the recipe that renders it before levelling.
struct EffectRecipe {
    std::string file;
    Role role;
    Samples (*render)();
};

// Every effect file the game loads, each once.
const std::vector<EffectRecipe>& effectRecipes();

// Brings a rendered effect to `loudness` (LUFS), softly limits its peak below -2 dBFS,
// and trims its ends: it starts at once and stops once it is quieter than -50 dBFS.
Samples levelEffect(Samples raw, double loudness);
// The effect as written: rendered and levelled for its role.
Samples renderEffect(const EffectRecipe& recipe);

// Renders, levels and writes every effect into OUT/data/sfx/, and for review a sheet
// of all of them in table order into OUT/contact/sfx.png and their levels into sfx.txt.
void writeEffects(const std::filesystem::path& out);

}  // namespace audio
