// The sound handler: effect sounds by number and the music channel.
#include "ui/sound_handler.h"

#include "game/globals.h"
#include "persist/config.h"
#include "ui/scene_handler.h"

// Built without a mixing, so its volume and pan calls go to the platform's mixing from
// platformMixing.
vexaTSoundHandler soundHandler;

void playSoundEffect(int number, float x) { soundHandler.PlayS(number, x); }

namespace {
using WinSequenceQuery = bool (*)();
// While this is null, the match-three-to-roadmap case in sharedMusicTransition is never taken.
constinit WinSequenceQuery winSequenceQuery = nullptr;
}  // namespace

void linkWinSequence(bool (*winSequenceRuns)()) { winSequenceQuery = winSequenceRuns; }

// Indexed by sound number, with slot 0 unused, hence _NUM_SOUNDS + 1 entries; init_sound loads no
// file for a null entry.
const std::array<const char16_t*, _NUM_SOUNDS + 1> soundFiles = {
    nullptr,
    nullptr,
    nullptr,
    u"mark1.ogg",
    u"mark2.ogg",
    u"turnup.ogg",
    u"turndown.ogg",
    u"bell1.ogg",
    u"shuffle.ogg",
    u"hint.ogg",
    u"failure.ogg",
    u"gamebutt1.ogg",
    u"mo.ogg",
    u"button1.ogg",
    u"bomb.ogg",
    u"explosion2.wav",
    u"pucollect.ogg",
    u"colorer.ogg",
    nullptr,
    u"match.ogg",
    u"swap.wav",
    u"enterping.ogg",
    u"pucollect2.ogg",
    u"contact2.ogg",
    nullptr,
    u"explosion.ogg",
    u"pu_select.wav",
    u"pu_deselect.wav",
    u"bell1.ogg",
    u"puhit.ogg",
    u"takepu.ogg",
    nullptr,
    u"glitter.ogg",
    u"laypart.ogg",
    u"pustart.ogg",
    u"stone2.ogg",
    u"butt.ogg",
    nullptr,
    nullptr,
    nullptr,
    u"moss2.ogg",
    u"mmh1.ogg",
    nullptr,
    nullptr,
    u"pufull.ogg",
    u"puno.ogg",
    u"cash.ogg",
    u"build.ogg",
    u"vexatris_down.ogg",
    u"lionroar.wav",
    u"pu_unlocked.wav",
    u"pustart.ogg",
    u"pustart.ogg",
    u"pustart.ogg",
    u"explosion2.wav",
    u"meteorappears.ogg",
    u"meteorhit.ogg",
    u"meteormiss.ogg",
    u"popup.wav",
};

namespace {
// Config volume levels are divided by this, so a level of 280 gives full volume and 140 gives 0.5.
constexpr float VOLUME_FULL = 280.0f;

// A function-local static exists by the time the global soundHandler is constructed, whatever the
// order of static initialisation.
SoundMixing& platformMixing() {
    static SoundMixing mixing;
    return mixing;
}

// Scenes that share their music, and the win music fading to the roadmap: no
// darkening.
bool sharedMusicTransition() {
    const int show = sceneHandler.FaderShow;
    // By SceneId, -1 is the load screen, 0 the main menu, 13 the roadmap and 12 the match-three
    // board.
    if (g_scene == -1) return true;
    if ((g_scene == 0 && show == 13) || (show == 0 && g_scene == 13)) return true;
    if ((g_scene == 0 && g_previousScene == 13) || (g_previousScene == 0 && g_scene == 13)) return true;
    // The menu fading in after the load screen goes on with its title.
    if (g_scene == 0 && g_previousScene == -1 && sceneHandler.FaderDir == FADER_DIR_IN) return true;
    // Without a linked query this case is false and the music darkens with the fader as usual.
    return g_scene == 12 && show == 13 && winSequenceQuery != nullptr && winSequenceQuery();
}

// One step of 5 towards the target; a target off the 5-raster settles just
// below it.
void glideMusicLevel() {
    // A reference, so each call moves the saved level in place, one step per frame.
    int& level = config.musiklaut;
    const int target = config.musiklautsoll;
    // Both comparisons run in one call: from 12 towards 20 the level goes to 17, then 17→22→17 on
    // every later frame, so it stays at 17.
    if (level < target) level += 5;
    if (level > target) level -= 5;
    // Any target below 10 silences the music at once instead of gliding there.
    if (target < 10) level = 0;
}
}  // namespace

vexaTSoundHandler::vexaTSoundHandler(SoundMixing* mixing) : _mixing(mixing ? mixing : &platformMixing()) {}

Sound vexaTSoundHandler::ownloadsound(const String& name, int flags) { return loadSound(u"data/sfx/" + name, flags); }

int vexaTSoundHandler::init_sound() {
    musicChannel = allocChannel();
    soundChannel = allocChannel();
    // button1.ogg is loaded here only as a probe; if it fails, no effect sound is loaded at all.
    soundpossible = ownloadsound(u"button1.ogg", SOUND_LOOP) ? 1 : 0;
    if (soundpossible == 1) {
        soundplaying[0] = 0;
        for (int number = 1; number <= _NUM_SOUNDS; ++number)
            if (soundFiles[size_t(number)]) _sound[size_t(number)] = ownloadsound(soundFiles[size_t(number)], 0);
    }
    stopChannel(soundChannel);
    nexttitle.clear();
    akttitle.clear();
    return 0;
}

int vexaTSoundHandler::PlayS(int number, float x) {
    // Numbers outside the table play nothing instead of reaching past it.
    if (number < 1 || number > _NUM_SOUNDS) return 0;
    const auto slot = size_t(number);
    // A level of 10 or less mutes the effects, and a number already started this frame is not
    // started again until sounds() clears its flag.
    if (config.soundlaut <= 10 || soundplaying[slot] != 0 || !_sound[slot]) return 0;
    const Channel channel = playSound(_sound[slot]);
    _mixing->volume(channel, float(config.soundlaut) / VOLUME_FULL);
    // The pan is 0 at x 512, -0.4352 at x 0 and +0.4352 at x 1024.
    _mixing->pan(channel, (x - 512.0f) * 0.0017f * 0.5f);
    soundplaying[slot] = 1;
    return 0;
}

float vexaTSoundHandler::musicVolume() const {
    const float level = float(config.musiklaut) / VOLUME_FULL;
    if (sharedMusicTransition()) return level;
    // For example, a level of 280 with a FaderColor of 128 gives 0.5.
    return level * float(sceneHandler.FaderColor) / 256.0f;
}

int vexaTSoundHandler::sounds() {
    // During the intro the glide, the fader volume and the per-frame soundplaying reset all wait.
    if (g_scene == -2) return 0;
    glideMusicLevel();
    for (int number = 1; number <= _NUM_SOUNDS; ++number) soundplaying[size_t(number)] = 0;
    _mixing->volume(musicChannel, musicVolume());
    // A cued title starts here, and music paused by a suspension comes back once
    // running again.
    if (g_pause == -1 && channelPlaying(musicChannel) == 0) resumeChannel(musicChannel);
    return 0;
}

int vexaTSoundHandler::play_music(const String& title) {
    akttitle = title;
    stop_music();
    music = loadSound(u"data/music/" + title, SOUND_LOOP | SOUND_STREAM);
    if (music) musicChannel = cueSound(music);
    // This volume ignores the fader until the next sounds() call. If the load fails, the previous,
    // stopped channel gets this volume.
    _mixing->volume(musicChannel, float(config.musiklaut) / VOLUME_FULL);
    return 0;
}

int vexaTSoundHandler::playMusicUnlessPlaying(const String& title) {
    // The same title keeps playing only while a music title is loaded; otherwise it is loaded
    // again from the start.
    if (title == akttitle && music) return 0;
    return play_music(title);
}

int vexaTSoundHandler::stop_music() {
    stopChannel(musicChannel);
    return 0;
}
