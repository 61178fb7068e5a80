// The effect pool: a fixed table of small animated events (sparks, debris, collected gems,
// bursts, meteors) that any rule starts by kind number at a position with a velocity; the
// per-frame update moves, draws and frees them (effect_update.cpp).
#pragma once

#include <array>

// One effect record; id 0 marks a free slot.
class vexaTEffect {
public:
    float x = 0, y = 0;                // position in screen pixels
    int id = 0;                        // kind; 0 = free
    int runtime = 0;                   // age counter
    float lx = 0, ly = 0;              // velocity in pixels per frame
    int winkel = 0, d = 0;             // carried, unused
    int target = 0, targeted = 0;      // carried, cleared on installation
    float sc = 0;                      // scale of a meteor fragment
    int TailAnimCount = 0;             // frame of a falling meteor's tail
    int meteorexplodeframe = 0;        // meteor picture frame of a fragment
    int meteorexploderotationdir = 0;  // 0 spins forward, 1 backward
    float rot = 0;                     // rotation of a fragment in degrees
    float rotspeed = 0;                // degrees per frame of a fragment
    float meteorspeed = 0;             // horizontal speed of a falling meteor
    int meteordie = 0;                 // frame at which a falling meteor hits

    virtual ~vexaTEffect() = default;
};

// Effect kinds. A kind named as a range start is followed by a picture number (1..9) or an
// item type: `KIND_RING + 7` is a ring in glow picture 7, `KIND_COLLECTED + 3` a gem of colour 3
// flying to its goal counter.
enum EffectKind : int {
    KIND_SPARK = 0,                // 1..99: a floating glow spark; + glow picture
    KIND_FALLING_SPARK = 100,      // 101..149: a small spark falling away; + glow picture
    KIND_BIG_FALLING_SPARK = 150,  // 151..199: a large spark falling away; + glow picture
    KIND_RING = 300,               // 301..399: a shrinking ring; + ring picture
    KIND_DEBRIS = 1000,            // 1001..1099: tumbling dirt; + dirt picture
    KIND_WAVE_PULSE = 1300,        // 1301..1399: a ring pulsing once in place; + ring picture
    KIND_BOMB_FLARE = 2000,        // the spinning flare of an explosion
    KIND_SHRINKING = 10000,        // + item type: a removed item shrinking away
    KIND_EXPLOSIVE_START = 22004,  // marks the explosive's start at its button; never drawn
    KIND_COLLECTED = 95700,        // + item type: a removed gem flying to its goal counter
    KIND_RISING = 95800,           // + item type: a removed item rising and fading
    KIND_HOMING_ORB = 105010,      // the replace-all orb flying to its button
    KIND_FALLING_METEOR = 108900,  // a burning meteor of the meteor rain
    KIND_IMPACT = 109000,          // the explosion where a meteor or fragment hits
    KIND_METEOR_BURST = 109100,    // a shot meteor bursting into fragments
    KIND_FRAGMENT = 109200,        // a spinning piece of a burst meteor
};

// The kinds with a picture number that the rules install.
constexpr int KIND_TRAIL_SPARK = KIND_SPARK + 4;              // trail of the orb and the replace-all head
constexpr int KIND_ORB_BURST_SPARK = KIND_FALLING_SPARK + 4;  // the orb's burst at its button
constexpr int KIND_MATCH_SPARK = KIND_FALLING_SPARK + 9;      // sparks of a match or a bomb
constexpr int KIND_REPLACE_ALL_SPARK = KIND_BIG_FALLING_SPARK + 4;
constexpr int KIND_BURST_RING = KIND_RING + 2;  // moss bursting, the replace-all burst
constexpr int KIND_DOOR_BREAK = KIND_RING + 6;
constexpr int KIND_STONE_BREAK = KIND_RING + 7;
constexpr int KIND_BOMB_MADE = KIND_RING + 9;
constexpr int KIND_CELL_MOSS_DEBRIS = KIND_DEBRIS + 1;
constexpr int KIND_ITEM_MOSS_DEBRIS = KIND_DEBRIS + 2;
constexpr int KIND_DOOR_DEBRIS = KIND_DEBRIS + 6;
constexpr int KIND_STONE_DEBRIS = KIND_DEBRIS + 7;

constexpr int EFFECT_SLOTS = 10000;

// Slots 1..10000; slot 0 holds no effect.
extern std::array<vexaTEffect, EFFECT_SLOTS + 1> effectPool;

// Frees every effect; called when a level starts and by the story scene.
int clearEffects();
// Starts an effect of `kind` at (x, y) with velocity (lx, ly) in the lowest free slot 1..9999;
// returns the slot, or 0 when y <= 0 (above the screen) or the pool is full.
int installEffect(float x, float y, int kind, float lx, float ly);
// Starts `count` effects of `kind` at (x, y), the k-th (k = 1..count) flying out at 36·k degrees
// with a random speed of 1 to 7 pixels per frame: the debris ring of a breaking block or moss.
void installParticleRing(float x, float y, int kind, int count);

// Loads the glow, ring, dirt, bomb-flare and glow-star pictures into the match-3 scene's
// tables. Called once by the load screen.
int loadEffectPictures();
// One frame of every effect: moves, draws and frees them in slot order. Called once per frame
// by the match-3 scene, the main menu and the roadmap (and once more by the match-3 scene in
// a frame in which a meteor starts).
int updateEffects();
// Counts a removed item of `type` towards the current level's goal, when the level asks for that
// type (and the profile's goal table has it); called when a collected gem arrives at its counter
// and when a power-up removes an item.
void countTowardsGoal(int type);
