#pragma once

#include <string>

namespace Korvane {

// What the game asks of its sound: music, an effect, a button click (resource paths of
// SoundPath). Implemented by GameSound.
class ISoundCues {
  public:
    virtual ~ISoundCues() = default;
    virtual void PlayBGM(const std::string& audioClipPath) = 0;
    virtual void PlaySFX(const std::string& audioClipPath) = 0;
    virtual void PlayButtonClickSFX() = 0;
};

// The game's sound, or a silent stand-in while there is none (tests, tools, a scene
// without it): never null, so callers do not check.
ISoundCues& SoundCues();

}  // namespace Korvane
