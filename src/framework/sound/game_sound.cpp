#include "framework/sound/game_sound.h"

#include "framework/sound/sound_manager.h"

namespace Korvane {

void GameSound::PlayBGM(const std::string& audioClipPath) {
    if (SoundManager* sound = SoundManager::I()) {
        sound->PlayMusicResource(audioClipPath, {.loop = true});
    }
}

void GameSound::PlaySFX(const std::string& audioClipPath) {
    if (SoundManager* sound = SoundManager::I()) {
        sound->PlaySFXResource(audioClipPath);
    }
}

}  // namespace Korvane
