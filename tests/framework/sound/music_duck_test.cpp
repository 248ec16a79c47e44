// The music dips under the reward and result cues: measured on the gain the music voice
// gets from the backend, with the game clock stepped by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/sound/game_sound.h"
#include "framework/sound/music_duck.h"
#include "sound_fixture.h"

using namespace Korvane;
using namespace sound_test;

namespace {

// The music's way down or up takes 0.5 seconds, which is 10 of these frames.
constexpr double kStep = 0.05;  // seconds a frame

// Turns decibels into the linear factor the backend reports: -6 dB is about 0.501 and -3 dB about
// 0.708.
float Gain(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

class MusicDuckTest : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        game = rt.CreateGameObject("GameSound")->AddComponent<GameSound>();
        game->PlayBGM(SoundPath::BGM);
        rt.Frame(kStep);
    }

    // Plays `path` the way the game does and returns the voice it took.
    engine::VoiceId PlayEffect(const char* path) {
        // The newest entry of Plays() is the effect just started. Its text begins with the voice
        // number, which stoi reads up to the first non-digit; the check on the path makes sure
        // that it is not an older entry.
        game->PlaySFX(path);
        const std::string& play = audio.backend().Plays().back();
        EXPECT_NE(play.find(path), std::string::npos) << play;
        return std::stoi(play);
    }

    // Rounds because 0.3 / 0.05 comes out just below 6 in binary, and a plain cast would run 5
    // frames.
    void Run(double seconds) { rt.Advance(int(std::lround(seconds / kStep)), kStep); }

    GameSound* game = nullptr;
};

}  // namespace

TEST(MusicDuckLevel, RampsLinearlyInDecibelsBothWaysAndStopsAtItsEnds) {
    MusicDuck duck;
    EXPECT_FALSE(duck.Step(false, 0.1f)) << "nothing to undo";
    EXPECT_TRUE(duck.Step(true, 0.25f));
    EXPECT_FLOAT_EQ(duck.LevelDb(), MusicDuck::DEPTH_DB / 2);
    // Far longer than the way down, to show that the level stops at the depth.
    duck.Step(true, 10.0f);
    EXPECT_FLOAT_EQ(duck.LevelDb(), MusicDuck::DEPTH_DB);
    EXPECT_FALSE(duck.Step(true, 0.1f)) << "held at the depth";
    // A quarter of the full way back, so three quarters of the depth remain.
    duck.Step(false, 0.125f);
    EXPECT_FLOAT_EQ(duck.LevelDb(), MusicDuck::DEPTH_DB * 0.75f);
    duck.Step(false, -1.0f);
    EXPECT_FLOAT_EQ(duck.LevelDb(), MusicDuck::DEPTH_DB * 0.75f) << "time never runs back";
    duck.Step(false, 10.0f);
    EXPECT_FLOAT_EQ(duck.LevelDb(), 0.0f);
}

// Each cue has to bring the music back to full gain, as the next turn of the loop starts from
// there.
TEST_F(MusicDuckTest, TheMusicDipsSixDecibelsWhileACuePlaysAndComesBackAfter) {
    for (const char* cue :
         {SoundPath::NEW_ELEMENT, SoundPath::MINIGAME_WIN, SoundPath::MINIGAME_LOSE}) {
        SCOPED_TRACE(cue);
        const engine::VoiceId voice = PlayEffect(cue);
        Run(0.25);
        // Halfway is -3 dB, a gain of about 0.708, because the ramp is linear in decibels; a ramp
        // linear in gain would give about 0.75.
        EXPECT_NEAR(MusicVoice().gain, Gain(-3.0f), 1e-3f) << "halfway down";
        Run(0.25);
        EXPECT_NEAR(MusicVoice().gain, Gain(-6.0f), 1e-3f);
        Run(2.0);
        EXPECT_NEAR(MusicVoice().gain, Gain(-6.0f), 1e-3f) << "held while the cue plays";

        audio.backend().Finish(voice);
        Run(0.25);
        EXPECT_NEAR(MusicVoice().gain, Gain(-3.0f), 1e-3f) << "halfway up";
        Run(0.25);
        EXPECT_FLOAT_EQ(MusicVoice().gain, 1.0f);
    }
}

TEST_F(MusicDuckTest, EveryOtherEffectLeavesTheMusicAlone) {
    for (const char* effect : {SoundPath::CLICK, SoundPath::PICK_ELEMENT, SoundPath::COMBINE}) {
        SCOPED_TRACE(effect);
        PlayEffect(effect);
        // Twice the time of a full dip, so even a late one would show.
        Run(1.0);
        EXPECT_FLOAT_EQ(MusicVoice().gain, 1.0f);
    }
}

TEST_F(MusicDuckTest, OverlappingCuesHoldTheDipUntilTheLastEnds) {
    const engine::VoiceId first = PlayEffect(SoundPath::NEW_ELEMENT);
    Run(0.3);
    const engine::VoiceId second = PlayEffect(SoundPath::NEW_ELEMENT);
    Run(0.5);
    // The second cue still plays, and the second that follows would be enough for a full return if
    // the first one's end released the dip.
    audio.backend().Finish(first);
    Run(1.0);
    EXPECT_NEAR(MusicVoice().gain, Gain(-6.0f), 1e-3f);
    audio.backend().Finish(second);
    Run(0.5);
    EXPECT_FLOAT_EQ(MusicVoice().gain, 1.0f);
}

// A source is reused for the next effect, so the dip has to follow what a source plays now, not
// what it once played.
TEST_F(MusicDuckTest, ASourceThatPlayedACueAndNowPlaysAClickLetsTheMusicUp) {
    const engine::VoiceId cue = PlayEffect(SoundPath::MINIGAME_WIN);
    Run(0.5);
    audio.backend().Finish(cue);
    // Without the same voice the test would not cover reuse, so it stops here.
    ASSERT_EQ(PlayEffect(SoundPath::CLICK), cue) << "the click takes the freed source";
    Run(0.5);
    EXPECT_FLOAT_EQ(MusicVoice().gain, 1.0f);
}

TEST_F(MusicDuckTest, TheDipRunsOnRealTimeWhileTheGameIsPaused) {
    rt.clock().SetTimeScale(0.0f);
    PlayEffect(SoundPath::MINIGAME_LOSE);
    Run(0.5);
    EXPECT_NEAR(MusicVoice().gain, Gain(-6.0f), 1e-3f);
}

// Volume and dip multiply: 0.5 * 0.501 gives about 0.25. Switching the music off gives exactly 0,
// and switching it on again brings back both factors.
TEST_F(MusicDuckTest, TheVolumeSettingsKeepWorkingUnderTheDip) {
    const engine::VoiceId cue = PlayEffect(SoundPath::NEW_ELEMENT);
    Run(0.5);
    sound->SetMusicVolume(0.5f);
    EXPECT_NEAR(MusicVoice().gain, 0.5f * Gain(-6.0f), 1e-3f);
    sound->SetMusicStatus(false);
    EXPECT_EQ(MusicVoice().gain, 0.0f);
    sound->SetMusicStatus(true);
    sound->SetSFXVolume(0.25f);
    EXPECT_NEAR(MusicVoice().gain, 0.5f * Gain(-6.0f), 1e-3f) << "effects volume is apart";

    audio.backend().Finish(cue);
    Run(0.5);
    EXPECT_FLOAT_EQ(MusicVoice().gain, 0.5f);
    // The mixer holds only the chosen volumes, about -6.02 and -12.04 dB, with no trace of the
    // dip.
    EXPECT_NEAR(MixerDb(SoundManager::MUSIC_VOLUME_KEY), 20.0f * std::log10(0.5f), 1e-4f);
    EXPECT_NEAR(MixerDb(SoundManager::SFX_VOLUME_KEY), 20.0f * std::log10(0.25f), 1e-4f);
}
