/*
 * Checks audio sources inside a running runtime, with a recording backend in place of real output.
 * A source takes a voice from the audio system, and what it sets on that voice is read back from
 * the backend by voice id. The tests cover gain, the single music stream, reuse of freed channels,
 * and the cases in which nothing may sound.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "recording_audio.h"

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSource* MakeSource(AudioSourceKind kind = AudioSourceKind::Effect) {
        return rt.CreateGameObject("source")->AddComponent<AudioSource>(kind);
    }

    // Members are destroyed in reverse order, so this must stay declared above the runtime.
    audio_test::RecordingAudio audio;  // outlives the runtime, whose teardown stops sources
    Runtime rt;
    std::shared_ptr<const AudioClip> clip =
        std::make_shared<const AudioClip>(AudioClip{"Sound/click", "click.ogg"});
};

}  // namespace

TEST_F(AudioSourceTest, PlaysItsClipAtItsVolumeTimesItsGroupGain) {
    AudioMixer mixer;
    auto group = mixer.AddGroup("SFX", "SFXVolume");
    mixer.SetFloat("SFXVolume", -6.0206f);
    AudioSource* source = MakeSource();
    source->SetOutput(group);
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetVolume(0.8f);
    source->Play();

    // This is a copy of the voice's state, which is why later checks ask the backend again after
    // each change.
    auto voice = audio.backend().Voice(source->voice());
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(voice.clip, "Sound/click");
    EXPECT_TRUE(voice.loop);
    // The group's -6.0206 dB is a gain of 0.5, and 0.5 times the source volume of 0.8 gives 0.4.
    EXPECT_NEAR(voice.gain, 0.4f, 1e-4f);

    mixer.SetFloat("SFXVolume", -80.0f);
    EXPECT_EQ(audio.backend().Voice(source->voice()).gain, 0.0f) << "applies while playing";
    mixer.SetFloat("SFXVolume", 0.0f);
    source->SetVolume(0.25f);
    EXPECT_NEAR(audio.backend().Voice(source->voice()).gain, 0.25f, 1e-6f);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndNaNIsSilence) {
    AudioSource* source = MakeSource();
    // Pairs of the volume given and the volume kept. NaN needs its own row because it fails every
    // ordered comparison, so a plain clamp may let it through.
    const float cases[][2] = {{1.5f, 1.0f}, {-0.5f, 0.0f}, {NAN, 0.0f}, {0.3f, 0.3f}};
    for (const auto& [given, kept] : cases) {
        source->SetVolume(given);
        EXPECT_EQ(source->volume(), kept) << given;
    }
}

TEST_F(AudioSourceTest, MusicTakesTheStreamOnceAndAnotherFallsBackToAChannel) {
    AudioSource* music = MakeSource(AudioSourceKind::Music);
    AudioSource* second = MakeSource(AudioSourceKind::Music);
    EXPECT_EQ(music->voice(), kMusicVoice);
    // Effect channels are numbered from 0, so any id that is not negative means the second music
    // source got an ordinary channel.
    EXPECT_GE(second->voice(), 0);

    rt.Destroy(music->gameObject());
    // A frame runs after the destroy call so that the object is really gone before its voice is
    // asked for again.
    rt.Frame(1.0 / 60.0);
    EXPECT_EQ(MakeSource(AudioSourceKind::Music)->voice(), kMusicVoice)
        << "the stream is free again";
}

TEST_F(AudioSourceTest, EachEffectSourceHasAChannelOfItsOwnUntilItGoes) {
    AudioSource* a = MakeSource();
    AudioSource* b = MakeSource();
    EXPECT_NE(a->voice(), b->voice());
    // Ids start at 0, so the highest id in use plus one is the fewest channels the backend must
    // have.
    EXPECT_GE(audio.backend().ChannelCount(), std::max(a->voice(), b->voice()) + 1);

    // Read before the destroy, because the pointer must not be used once the object is gone.
    const VoiceId freed = a->voice();
    rt.Destroy(a->gameObject());
    rt.Frame(1.0 / 60.0);
    EXPECT_EQ(MakeSource()->voice(), freed);
}

TEST_F(AudioSourceTest, StopsWhenDisabledAndPlaysNothingWithoutAClip) {
    AudioSource* source = MakeSource();
    source->Play();
    EXPECT_TRUE(audio.backend().Plays().empty());

    source->SetClip(clip);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}
