/*
 * Runs the SDL backend without needing sound hardware. Each test sets SDL_AUDIODRIVER before it
 * builds the backend, so the choice is in place when the device opens; on scope exit the backend
 * goes first and the variable is restored after it. An unknown driver name covers the silent path,
 * while the dummy driver covers decoding, the mix format and error logging.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "support/scoped_env.h"

using namespace engine;
using test_support::ScopedEnv;

namespace {

// Kept by hand: a sound added to the game is decoded here only once its path is listed.
const char* kGameSounds[] = {"Sound/BGM",          "Sound/click",       "Sound/pick_element",
                             "Sound/combine",      "Sound/new_element", "Sound/Minigame_Win",
                             "Sound/Minigame_Lose"};

}  // namespace

TEST(SdlAudioBackend, WithoutADeviceEveryCallSucceedsSilently) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    Log::StartCapture();
    SdlAudioBackend backend;
    backend.EnsureChannels(4);
    const AudioClip clip{"Sound/click", "/nowhere/click.ogg"};
    EXPECT_FALSE(backend.HasDevice());
    EXPECT_TRUE(backend.Play(kMusicVoice, clip, true, 1.0f, 1.0f));
    // Voice 2 lies within the four channels asked for above, so this exercises the missing device
    // and not a missing channel.
    EXPECT_TRUE(backend.Play(2, clip, false, 0.5f, 1.0f));
    backend.SetGain(2, 0.0f);
    EXPECT_FALSE(backend.IsPlaying(2));
    backend.Stop(kMusicVoice);
    const std::string log = Log::StopCapture();
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
}

// SDL's dummy driver opens a silent device, which lets the real decoder read every sound
// the game ships.
TEST(SdlAudioBackend, DecodesEveryGameSound) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudioBackend backend;
    if (!backend.HasDevice()) {
        GTEST_SKIP() << "no audio device here, not even a dummy one";
    }
    backend.EnsureChannels(1);
    AudioSystem::Get().ClearClips();
    for (const char* path : kGameSounds) {
        const auto clip = AudioSystem::Get().LoadClip(path);
        // Stops the test on a null clip, because the next lines dereference it.
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_TRUE(backend.Play(0, *clip, false, 0.0f, 1.0f)) << path << " as an effect";
        EXPECT_TRUE(backend.Play(kMusicVoice, *clip, false, 0.0f, 1.0f)) << path << " as music";
    }
    backend.Stop(0);
    backend.Stop(kMusicVoice);
}

// The mixer sums in floats, so a pile-up of sounds reaches the limiter unclipped.
TEST(SdlAudioBackend, MixesInFloatsForTheLimiter) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.HasDevice());
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec returns 0 when audio is not open, and the format would then mean nothing.
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    EXPECT_EQ(format, AUDIO_F32SYS);
}

TEST(SdlAudioBackend, AnUndecodableFileFailsOnceWithALogLine) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudioBackend backend;
    if (!backend.HasDevice()) {
        GTEST_SKIP() << "no audio device here, not even a dummy one";
    }
    backend.EnsureChannels(1);
    const AudioClip clip{"Sound/broken",
                         std::string(ELEMIX_SOURCE_DIR) + "/assets/sound/README.md"};
    Log::StartCapture();
    EXPECT_FALSE(backend.Play(0, clip, false, 1.0f, 1.0f));
    // The repeat must fail too, but without adding a second log line.
    EXPECT_FALSE(backend.Play(0, clip, false, 1.0f, 1.0f));
    const std::string log = Log::StopCapture();
    const auto first = log.find("Sound/broken");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("Sound/broken", first + 1), std::string::npos);
}
