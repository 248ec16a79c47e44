#pragma once

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/sound/sound_manager.h"

namespace sound_test {

constexpr double kDt = 0.1;

// A sound manager in a fresh runtime, playing into a recording backend.
class SoundFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::AudioSystem::Get().ClearClips();
        sound = rt.CreateGameObject("SoundManager")->AddComponent<Korvane::SoundManager>();
    }

    float MixerDb(const char* parameter) {
        float db = 1.0f;
        EXPECT_TRUE(sound->audioMixer().GetFloat(parameter, db)) << parameter;
        return db;
    }

    engine::RecordingAudioBackend::VoiceState MusicVoice() {
        return audio.backend().Voice(engine::kMusicVoice);
    }

    audio_test::RecordingAudio audio;  // outlives the runtime, whose teardown stops sources
    engine::Runtime rt;
    Korvane::SoundManager* sound = nullptr;
};

}  // namespace sound_test
