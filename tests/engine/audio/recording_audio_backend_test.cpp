/*
 * Checks that the recording backend, which plays to no device, can still compute what would be
 * heard. Tests start voices, move its clock by hand with Advance, and read the peak of the mix
 * before and after the limiter.
 */
#include "engine/audio/recording_audio_backend.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/master_bus.h"

namespace engine {
namespace {

class RecordingMixDown : public ::testing::Test {
  protected:
    RecordingMixDown() {
        AudioSystem::Get().ClearClips();
        backend.EnsureChannels(2);
    }
    // An unknown path loads as null and is dereferenced here, so the path must name an existing
    // sound.
    const AudioClip& Clip(const char* path) { return *AudioSystem::Get().LoadClip(path); }

    RecordingAudioBackend backend;
};

TEST_F(RecordingMixDown, EachVoicePlaysAtItsGainThroughTheMasterStage) {
    EXPECT_EQ(backend.MixDown(0.5).output, 0.0f) << "nothing plays yet";
    ASSERT_TRUE(backend.Play(0, Clip("Sound/click"), false, 1.0f, 1.0f));
    const float alone = backend.MixDown(0.5).beforeLimiter;
    EXPECT_NEAR(alone, 0.2f * kEffectsBusGain, 0.03f);  // the tap peaks near -14 dBFS
    backend.SetGain(0, 0.5f);
    // Mixing down does not move the clock; otherwise the 0.08 s click would be over by this second
    // reading. Half the gain gives half the peak, as this value is taken before the limiter.
    EXPECT_NEAR(backend.MixDown(0.5).beforeLimiter, alone * 0.5f, 1e-4f);
}

TEST_F(RecordingMixDown, TheClockRunsClipsOutAndLoopsRoundAgain) {
    ASSERT_TRUE(backend.Play(0, Clip("Sound/click"), false, 1.0f, 1.0f));
    ASSERT_TRUE(backend.Play(kMusicVoice, Clip("Sound/BGM"), true, 1.0f, 1.0f));
    backend.Advance(1000.0);  // the 144 s music on its seventh round  // the click long over
    // With the music stopped, anything still heard could come only from the click.
    backend.Stop(kMusicVoice);
    EXPECT_EQ(backend.MixDown(0.5).output, 0.0f) << "the click has ended";
    ASSERT_TRUE(backend.Play(kMusicVoice, Clip("Sound/BGM"), true, 1.0f, 1.0f));
    backend.Advance(100.0);
    EXPECT_GT(backend.MixDown(0.5).output, 0.05f) << "the music loops";
}

}  // namespace
}  // namespace engine
