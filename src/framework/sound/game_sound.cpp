/*
 * Turns the game's sound requests into SoundManager calls and settles the play options: music
 * loops, and an effect ducks the music when its path equals one of three cue paths, compared by
 * content.
 */
#include "framework/sound/game_sound.h"

#include "framework/sound/sound_manager.h"

namespace Korvane {

namespace {

bool IsMusicDuckingCue(const std::string& audioClipPath) {
    return audioClipPath == SoundPath::NEW_ELEMENT || audioClipPath == SoundPath::MINIGAME_WIN ||
           audioClipPath == SoundPath::MINIGAME_LOSE;
}

}  // namespace

void GameSound::PlayBGM(const std::string& audioClipPath) {
    if (SoundManager* sound = SoundManager::I()) {
        sound->PlayMusicResource(audioClipPath, {.loop = true});
    }
}

void GameSound::PlaySFX(const std::string& audioClipPath) {
    if (SoundManager* sound = SoundManager::I()) {
        sound->PlaySFXResource(audioClipPath, {.duckMusic = IsMusicDuckingCue(audioClipPath)});
    }
}

}  // namespace Korvane
