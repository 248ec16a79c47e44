#pragma once

#include <memory>

#include "engine/core/component.h"
#include "framework/sound/sound_so.h"

namespace Korvane {

// A component that plays one authored sound with its own settings, for objects that
// make a sound of their own (a button, a chest).
class SoundWrapper : public engine::Component {
  public:
    explicit SoundWrapper(std::shared_ptr<const SoundSO> soundSO = nullptr)
        : _soundSO(std::move(soundSO)) {}

    const std::shared_ptr<const SoundSO>& soundSO() const { return _soundSO; }
    void SetSoundSO(std::shared_ptr<const SoundSO> soundSO) { _soundSO = std::move(soundSO); }

    bool loop = false;
    float volumeScale = 1.0f;
    float pitchScale = 1.0f;
    bool ignoreListnerPause = false;
    bool ignoreLisnerVolume = false;
    float fadeTime = 0.0f;

    // Nothing without a sound or a sound manager.
    void PlayMusic() const;
    engine::AudioSource* PlaySFX() const;

  private:
    SoundPlayOptions Options() const;

    std::shared_ptr<const SoundSO> _soundSO;
};

}  // namespace Korvane
