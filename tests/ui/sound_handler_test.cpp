// The sound handler against the generated sound files on the headless mixer:
// effects once per number and frame with their volume and pan, the music glide,
// the fader-following music volume with its shared-music exceptions, and
// cueing, pausing and resuming the music.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/globals.h"
#include "game_reset.h"
#include "match3/scene_match3.h"
#include "persist/config.h"
#include "platform/platform.h"
#include "ui/scene_handler.h"
#include "ui/sound_handler.h"

namespace {

// Records the volume and pan the handler sets and passes them on to the
// platform.
class MixingRecorder : public SoundMixing {
public:
    // Each value is recorded before it is forwarded, so the platform mixer still receives every
    // call.
    void volume(Channel channel, float value) override {
        volumes.emplace_back(channel, value);
        SoundMixing::volume(channel, value);
    }
    void pan(Channel channel, float value) override {
        pans.emplace_back(channel, value);
        SoundMixing::pan(channel, value);
    }
    std::vector<std::pair<Channel, float>> volumes;
    std::vector<std::pair<Channel, float>> pans;
};

// A handler whose probe file cannot be found.
class HandlerWithoutProbe : public vexaTSoundHandler {
public:
    using vexaTSoundHandler::vexaTSoundHandler;
    // Returning an empty Sound for the probe file makes init_sound treat sound as impossible,
    // while every other file still loads normally.
    Sound ownloadsound(const String& name, int flags) override {
        return name == u"button1.ogg" ? Sound{} : vexaTSoundHandler::ownloadsound(name, flags);
    }
};

class SoundHandlerTest : public ::testing::Test {
protected:
    // The headless platform is set up once for the whole suite and shut down after it.
    static void SetUpTestSuite() {
        PlatformConfig platform;
        platform.headless = true;
        initPlatform(platform);
    }
    static void TearDownTestSuite() { shutdownPlatform(); }

    // The fader is set to a finished fade-in and _winrun to 0, so the music volume follows only
    // the settings. With musiklaut at 140, the baseline volume is 140/280 = 0.5.
    void SetUp() override {
        savedConfig = config;
        resetGameState();
        sceneHandler.FaderColor = 256;
        sceneHandler.FaderDir = FADER_DIR_IN;
        sceneMatch3._winrun = 0;
        g_scene = 0;
        config.soundlaut = 210;
        config.musiklautsoll = 140;
        config.musiklaut = 140;
    }
    void TearDown() override {
        handler.stop_music();
        sceneMatch3._winrun = 0;
        config = savedConfig;
    }

    // The music volume the last sounds() call set.
    float frameMusicVolume() {
        recorder.volumes.clear();
        handler.sounds();
        return recorder.volumes.empty() ? -1.0f : recorder.volumes.back().second;
    }

    TConfig savedConfig;
    MixingRecorder recorder;
    // recorder is declared before handler, so it is already constructed when handler receives its
    // address.
    vexaTSoundHandler handler{&recorder};
};

TEST_F(SoundHandlerTest, LoadsEveryFileOfTheTableAndLeavesNumbersWithoutOneEmpty) {
    EXPECT_EQ(std::u16string(soundFiles[SOUND_MATCH]), u"match.ogg");
    EXPECT_EQ(std::u16string(soundFiles[SOUND_PU_THROWEXPLOSIVE_START]), u"explosion2.wav");
    EXPECT_EQ(std::u16string(soundFiles[SOUND_POPUP]), u"popup.wav");
    handler.akttitle = u"old.ogg";
    handler.init_sound();
    EXPECT_EQ(handler.soundpossible, 1);
    EXPECT_TRUE(handler.musicChannel);
    EXPECT_EQ(channelPlaying(handler.soundChannel), 0);
    EXPECT_TRUE(handler.akttitle.empty());
    int loaded = 0;
    // The table is indexed from 0 to _NUM_SOUNDS inclusive. A slot is loaded exactly when it has a
    // file name, and 48 slots have one.
    for (int number = 0; number <= _NUM_SOUNDS; ++number) {
        EXPECT_EQ(bool(handler._sound[size_t(number)]), soundFiles[size_t(number)] != nullptr) << number;
        loaded += handler._sound[size_t(number)] ? 1 : 0;
    }
    EXPECT_EQ(loaded, 48);
    // Numbers sharing a file hold their own copy.
    EXPECT_NE(handler._sound[SOUND_DO2], handler._sound[SOUND_PUZZLEMATCH]);
}

TEST_F(SoundHandlerTest, MissingProbeLoadsNoEffectAndPlaysNothing) {
    HandlerWithoutProbe silent(&recorder);
    silent.init_sound();
    EXPECT_EQ(silent.soundpossible, 0);
    for (const Sound& sound : silent._sound) EXPECT_FALSE(sound);
    // With soundpossible at 0, PlayS does not reach the mixer, so no pan is recorded.
    silent.PlayS(SOUND_MATCH, 512);
    EXPECT_TRUE(recorder.pans.empty());
    // The music channel made by init_sound is stopped so it does not outlive this local handler.
    stopChannel(silent.musicChannel);
}

TEST_F(SoundHandlerTest, NumberStartsOncePerFrameAndAgainNextFrame) {
    handler.init_sound();
    handler.PlayS(SOUND_MATCH, 100);
    // A second start of the same number in one frame is dropped, while a different number still
    // plays, giving two pans for three calls.
    handler.PlayS(SOUND_MATCH, 900);
    handler.PlayS(SOUND_BOMB, 300);
    ASSERT_EQ(recorder.pans.size(), 2u);
    const Channel first = recorder.pans[0].first;
    EXPECT_EQ(channelPlaying(first), 1);
    EXPECT_EQ(handler.soundplaying[SOUND_MATCH], 1);
    // sounds() clears the per-frame flags, so the same number can start again. The new start uses
    // a different channel from the first.
    handler.sounds();
    EXPECT_EQ(handler.soundplaying[SOUND_MATCH], 0);
    handler.PlayS(SOUND_MATCH, 100);
    ASSERT_EQ(recorder.pans.size(), 3u);
    EXPECT_NE(recorder.pans[2].first, first);
}

TEST_F(SoundHandlerTest, VolumeAndPanFollowTheSettingAndScreenX) {
    handler.init_sound();
    const float xs[] = {0, 512, 1024};
    const int numbers[] = {SOUND_MATCH, SOUND_BOMB, SOUND_HINT};
    for (int i = 0; i < 3; ++i) handler.PlayS(numbers[i], xs[i]);
    ASSERT_EQ(recorder.pans.size(), 3u);
    // Pan is 0 at x 512 and ±0.4352 at the screen edges 0 and 1024. The volume is soundlaut / 280,
    // so 210 gives 0.75.
    EXPECT_NEAR(recorder.pans[0].second, -0.4352f, 1e-4);
    EXPECT_NEAR(recorder.pans[1].second, 0.0f, 1e-6);
    EXPECT_NEAR(recorder.pans[2].second, 0.4352f, 1e-4);
    for (const auto& [channel, volume] : recorder.volumes) EXPECT_FLOAT_EQ(volume, 0.75f);
}

TEST_F(SoundHandlerTest, QuietSettingEmptySlotsAndStrayNumbersPlayNothing) {
    handler.init_sound();
    // A soundlaut of 10 mutes effects and 11 lets them play. Numbers that are out of range or have
    // no file play nothing even at an audible level.
    config.soundlaut = 10;
    handler.PlayS(SOUND_MATCH, 512);
    EXPECT_TRUE(recorder.pans.empty());
    EXPECT_EQ(handler.soundplaying[SOUND_MATCH], 0);
    config.soundlaut = 11;
    for (int number : {0, -1, 59, 1000, SOUND_WIN, SOUND_FLASH}) handler.PlayS(number, 512);
    EXPECT_TRUE(recorder.pans.empty());
    handler.PlayS(SOUND_MATCH, 512);
    EXPECT_EQ(recorder.pans.size(), 1u);
}

TEST_F(SoundHandlerTest, MusicGlidesInStepsOfFive) {
    config.musiklaut = 0;
    for (int frame = 1; frame <= 28; ++frame) {
        const float volume = frameMusicVolume();
        // Each frame moves musiklaut 5 toward musiklautsoll, and the volume is musiklaut / 280. On
        // frame 28 that is 140 / 280 = 0.5, after which musiklaut holds at 140.
        ASSERT_EQ(config.musiklaut, 5 * frame);
        EXPECT_FLOAT_EQ(volume, float(5 * frame) / 280.0f);
    }
    frameMusicVolume();
    EXPECT_EQ(config.musiklaut, 140);
    config.musiklautsoll = 70;
    frameMusicVolume();
    EXPECT_EQ(config.musiklaut, 135);
    // A target off the 5-raster settles on the step just below it.
    config.musiklautsoll = 142;
    // Starting from 130, the steps are 135 and 140. At 140 the gap to 142 is less than 5, so it
    // stays there.
    config.musiklaut = 130;
    for (int frame = 0; frame < 5; ++frame) frameMusicVolume();
    EXPECT_EQ(config.musiklaut, 140);
}

TEST_F(SoundHandlerTest, TargetBelowTenSilencesAtOnce) {
    // A target below 10 drops musiklaut straight to 0 instead of gliding there.
    config.musiklautsoll = 9;
    EXPECT_FLOAT_EQ(frameMusicVolume(), 0.0f);
    EXPECT_EQ(config.musiklaut, 0);
}

TEST_F(SoundHandlerTest, MusicFollowsTheFaderExceptBetweenScenesSharingIt) {
    // Full music (280 / 280 = 1.0) with the fader half dark at 128 of 256 gives 0.5 whenever the
    // music follows the fader. It stays at 1.0 where the scene, target and previous scene keep it
    // going.
    config.musiklautsoll = 280;
    config.musiklaut = 280;
    sceneHandler.FaderDir = FADER_DIR_OUT;
    sceneHandler.FaderColor = 128;
    struct Case {
        int scene, show, previous, winrun;
        float volume;
    };
    const Case cases[] = {
        {12, 13, 13, 0, 0.5f},  // level fading out to the roadmap
        {12, 13, 13, 1, 1.0f},  // ... during the win sequence
        {12, 0, 13, 1, 0.5f},   // won, but fading to the main menu
        {13, 12, 0, 0, 1.0f},   // roadmap just came from the main menu
        {13, 12, 14, 0, 0.5f},  // roadmap fading into a level
        {0, 13, 14, 0, 1.0f},   // main menu fading to the roadmap
        {13, 0, 12, 0, 1.0f},   // roadmap fading to the main menu
        {0, 12, 13, 0, 1.0f},   // main menu just came from the roadmap
        {0, 12, 14, 0, 0.5f},   // main menu fading into a level
        {-1, 0, 0, 0, 1.0f},    // load screen
        {0, 14, -1, 0, 0.5f},   // menu after the load screen, fading out
        {14, 13, 12, 0, 0.5f},  // story
    };
    for (const Case& c : cases) {
        g_scene = c.scene;
        sceneHandler.FaderShow = c.show;
        g_previousScene = c.previous;
        sceneMatch3._winrun = c.winrun;
        EXPECT_FLOAT_EQ(frameMusicVolume(), c.volume) << c.scene << " " << c.show << " " << c.previous;
    }
    sceneHandler.FaderDir = FADER_DIR_IN;
    g_scene = 0;
    g_previousScene = -1;
    EXPECT_FLOAT_EQ(frameMusicVolume(), 1.0f) << "menu fading in after the load screen";
}

TEST_F(SoundHandlerTest, IntroLeavesMusicAndFrameResetAlone) {
    handler.init_sound();
    // In scene -2, sounds() sets no music volume, leaves the glide and the per-frame effect flags
    // alone, and so returns the helper's -1.
    g_scene = -2;
    config.musiklaut = 0;
    handler.PlayS(SOUND_MATCH, 512);
    EXPECT_FLOAT_EQ(frameMusicVolume(), -1.0f);
    EXPECT_EQ(config.musiklaut, 0);
    EXPECT_EQ(handler.soundplaying[SOUND_MATCH], 1);
}

TEST_F(SoundHandlerTest, CuedTitleStartsOnTheNextRunningFrameAndComesBackAfterAPause) {
    config.musiklaut = 70;
    // play_music sets the volume to 70 / 280 = 0.25 at once but leaves the channel stopped. The
    // next sounds() call starts it.
    handler.play_music(u"ambient.ogg");
    EXPECT_EQ(handler.akttitle, u"ambient.ogg");
    ASSERT_TRUE(handler.music);
    const Channel cued = handler.musicChannel;
    EXPECT_EQ(channelPlaying(cued), 0);
    ASSERT_FALSE(recorder.volumes.empty());
    EXPECT_FLOAT_EQ(recorder.volumes.back().second, 0.25f);
    handler.sounds();
    EXPECT_EQ(channelPlaying(cued), 1);
    // A suspension pauses the channel; it stays paused while the pause screen
    // shows.
    pauseChannel(handler.musicChannel);
    g_pause = 1;
    // While g_pause is 1, sounds() leaves a paused channel paused. With g_pause at -1 it resumes
    // it.
    handler.sounds();
    EXPECT_EQ(channelPlaying(cued), 0);
    g_pause = -1;
    handler.sounds();
    EXPECT_EQ(channelPlaying(cued), 1);
    handler.stop_music();
    EXPECT_EQ(channelPlaying(cued), 0);
}

TEST_F(SoundHandlerTest, TheRoadmapGoesOnWithTheTitleThatPlays) {
    handler.play_music(u"ambient.ogg");
    handler.sounds();
    const Channel playing = handler.musicChannel;
    // Asking again for the title that is playing keeps the same channel. After a switch to another
    // title, the request replaces it with a new channel.
    handler.playMusicUnlessPlaying(u"ambient.ogg");
    EXPECT_EQ(handler.musicChannel, playing);
    EXPECT_EQ(channelPlaying(playing), 1);
    handler.play_music(u"main.ogg");
    handler.playMusicUnlessPlaying(u"ambient.ogg");
    EXPECT_EQ(handler.akttitle, u"ambient.ogg");
    EXPECT_NE(handler.musicChannel, playing);
}

TEST_F(SoundHandlerTest, MissingTitleStopsTheOldOneAndStaysSilent) {
    handler.play_music(u"ambient.ogg");
    handler.sounds();
    const Channel old = handler.musicChannel;
    // A title that cannot be loaded is still recorded as akttitle and leaves music empty. The old
    // channel is kept, but the next sounds() call silences it.
    handler.play_music(u"nosuchtitle.ogg");
    EXPECT_EQ(handler.akttitle, u"nosuchtitle.ogg");
    EXPECT_FALSE(handler.music);
    EXPECT_EQ(handler.musicChannel, old);
    handler.sounds();
    EXPECT_EQ(channelPlaying(handler.musicChannel), 0);
    handler.play_music(u"main.ogg");
    EXPECT_NE(handler.musicChannel, old);
    handler.sounds();
    EXPECT_EQ(channelPlaying(handler.musicChannel), 1);
}

}  // namespace
