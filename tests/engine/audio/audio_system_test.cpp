/*
 * Checks that the audio system caches clips by resource path, both the ones it finds and the ones
 * it does not.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"

using namespace engine;

TEST(AudioSystem, LoadsEachClipOnceByResourcePath) {
    AudioSystem& audio = AudioSystem::Get();
    // The audio system is shared by the whole process, so clips left by other tests are dropped
    // first.
    audio.ClearClips();
    const auto first = audio.LoadClip("Sound/click");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->path, "Sound/click");
    EXPECT_EQ(first->file.filename(), "click.ogg");
    EXPECT_EQ(audio.LoadClip("Sound/click"), first);
}

TEST(AudioSystem, MissingClipIsNullAndLoggedOnce) {
    AudioSystem& audio = AudioSystem::Get();
    audio.ClearClips();
    Log::StartCapture();
    EXPECT_EQ(audio.LoadClip("Sound/no_such_sound"), nullptr);
    EXPECT_EQ(audio.LoadClip("Sound/no_such_sound"), nullptr);
    const std::string log = Log::StopCapture();
    const auto first = log.find("Sound/no_such_sound");
    ASSERT_NE(first, std::string::npos);
    // Searching on from just past the first mention proves that the second failed lookup logged
    // nothing.
    EXPECT_EQ(log.find("Sound/no_such_sound", first + 1), std::string::npos);
}
