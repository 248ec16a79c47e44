// The game's sounds mixed as the device mixes them (the recording backend decodes the
// real files and runs them through the same master stage): the music leaves room for
// the effects, and with everything playing at once nothing reaches full scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/decoded_clip.h"
#include "engine/audio/master_bus.h"
#include "engine/paths.h"
#include "framework/sound/game_sound.h"
#include "sound_fixture.h"

using namespace Korvane;
using namespace sound_test;

namespace {

constexpr double kMixSeconds = 2.0;  // longer than every effect
constexpr double kMusicStep = 1.0;   // where in the loop the effects come in

// Every effect the game ships: each sound file but the music's.
std::vector<std::string> EveryEffect() {
    std::vector<std::string> effects;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::Paths::AssetsDir() / "sound")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".ogg" && "Sound/" + name != SoundPath::BGM) {
            effects.push_back("Sound/" + name);
        }
    }
    std::sort(effects.begin(), effects.end());
    return effects;
}

class MixTest : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        sound->PlayMusicResource(SoundPath::BGM, {.loop = true});
        const auto music = engine::DecodeClipFile(sound->musicAudioSource()->clip()->file);
        ASSERT_TRUE(music.has_value());
        musicSeconds = music->Seconds();
    }

    // Starts `effects` together; they end before the next call.
    std::vector<engine::AudioSource*> Play(const std::vector<std::string>& effects) {
        std::vector<engine::AudioSource*> sources;
        for (const std::string& effect : effects) {
            sources.push_back(sound->PlaySFXResource(effect));
            EXPECT_NE(sources.back(), nullptr) << effect;
        }
        return sources;
    }
    void End(const std::vector<engine::AudioSource*>& sources) {
        for (engine::AudioSource* source : sources) {
            if (source) {
                audio.backend().Finish(source->voice());
            }
        }
    }

    // The loudest mix of `effects` over the music, the effects coming in at every step
    // of the music's loop.
    engine::RecordingAudioBackend::MixPeaks LoudestOverTheLoop(
        const std::vector<std::string>& effects) {
        engine::RecordingAudioBackend::MixPeaks loudest;
        for (double at = 0.0; at < musicSeconds; at += kMusicStep) {
            const auto sources = Play(effects);
            const auto peaks = audio.backend().MixDown(kMixSeconds);
            loudest.output = std::max(loudest.output, peaks.output);
            loudest.beforeLimiter = std::max(loudest.beforeLimiter, peaks.beforeLimiter);
            End(sources);
            audio.backend().Advance(kMusicStep);
        }
        return loudest;
    }

    double musicSeconds = 0.0;
};

}  // namespace

TEST_F(MixTest, TheMusicAloneStaysWellUnderFullScale) {
    const auto peaks = audio.backend().MixDown(musicSeconds);
    EXPECT_GT(peaks.output, 0.1f) << "the music is silent";
    EXPECT_LT(peaks.output, 0.5f);
}

TEST_F(MixTest, TheMusicWithAnyOneEffectOnTopNeedsNoLimiting) {
    const std::vector<std::string> effects = EveryEffect();
    ASSERT_GE(effects.size(), 6u) << "the game's effects are missing";
    for (const std::string& effect : effects) {
        SCOPED_TRACE(effect);
        EXPECT_LT(LoudestOverTheLoop({effect}).beforeLimiter, engine::PeakLimiter::CEILING);
    }
}

TEST_F(MixTest, TheMusicWithEveryEffectAtOnceNeverReachesFullScale) {
    const std::vector<std::string> effects = EveryEffect();
    ASSERT_GE(effects.size(), 6u) << "the game's effects are missing";
    const auto loudest = LoudestOverTheLoop(effects);
    EXPECT_LE(loudest.output, engine::PeakLimiter::CEILING + 1e-6f);
    EXPECT_LT(loudest.output, 1.0f);
}
