#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "framework/sound/sound_play_options.h"

namespace engine {
class AudioSource;
}

namespace Korvane {

// An authored sound description: a clip with its own volume and pitch, which playing
// options scale.
struct SoundSO {
    std::string identifier;
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;

    // The description at a resource path: "Sound/SO/Click" is the JSON file
    // <assets>/sound/so/Click.json, {"identifier": "click", "clip": "Sound/click",
    // "volume": 0.8, "pitch": 1}. Loaded once; null, with a log line, when it is missing
    // or unreadable.
    static std::shared_ptr<const SoundSO> Load(const std::string& soundSOPath);

    // Through SoundManager::I(); nothing while there is no sound manager.
    void PlayMusic(const SoundPlayOptions& options = {}) const;
    engine::AudioSource* PlaySFX(const SoundPlayOptions& options = {}) const;
};

}  // namespace Korvane
