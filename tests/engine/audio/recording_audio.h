#pragma once

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"

namespace audio_test {

// Routes all audio into a recording backend for the life of a test.
class RecordingAudio {
  public:
    RecordingAudio() : RecordingAudio(std::make_unique<engine::RecordingAudioBackend>()) {}

    engine::RecordingAudioBackend& backend() { return *_backend; }

  private:
    explicit RecordingAudio(std::unique_ptr<engine::RecordingAudioBackend> backend)
        : _backend(backend.get()), _scope(std::move(backend)) {}

    engine::RecordingAudioBackend* _backend;
    engine::ScopedAudioBackend _scope;
};

}  // namespace audio_test
