/*
 * Builds play options from the component's fields at every call.
 */
#include "framework/sound/sound_wrapper.h"

namespace Korvane {

SoundPlayOptions SoundWrapper::Options() const {
    // Filled by position: the order must follow SoundPlayOptions, whose last member, duckMusic,
    // stays false.
    return {loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime};
}

void SoundWrapper::PlayMusic() const {
    if (_soundSO) {
        _soundSO->PlayMusic(Options());
    }
}

engine::AudioSource* SoundWrapper::PlaySFX() const {
    return _soundSO ? _soundSO->PlaySFX(Options()) : nullptr;
}

}  // namespace Korvane
