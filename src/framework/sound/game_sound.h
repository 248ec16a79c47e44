#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "framework/sound/sound_cues.h"

namespace Korvane {

// The sounds the game plays, by resource path.
namespace SoundPath {
constexpr const char* BGM = "Sound/BGM";                      // music, looping, from start-up
constexpr const char* CLICK = "Sound/click";                  // every button press
constexpr const char* PICK_ELEMENT = "Sound/pick_element";    // a piece is picked up
constexpr const char* COMBINE = "Sound/combine";              // a combination succeeds
constexpr const char* NEW_ELEMENT = "Sound/new_element";      // ... and finds a new element
constexpr const char* MINIGAME_WIN = "Sound/Minigame_Win";    // the challenge win popup
constexpr const char* MINIGAME_LOSE = "Sound/Minigame_Lose";  // the challenge lose popup
}  // namespace SoundPath

// The game's front for its three kinds of sound: music, an effect, a button click. All
// go through SoundManager::I() and do nothing while there is none.
class GameSound : public SingletonMono<GameSound>, public ISoundCues {
  public:
    // Loops at full volume, no fade.
    void PlayBGM(const std::string& audioClipPath) override;
    // Once at full volume. The music dips under the cues that reward or end a round
    // (a new element, a won or lost challenge).
    void PlaySFX(const std::string& audioClipPath) override;
    void PlayButtonClickSFX() override { PlaySFX(SoundPath::CLICK); }
};

}  // namespace Korvane
