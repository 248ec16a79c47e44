#include "framework/sound/sound_cues.h"

#include "framework/sound/game_sound.h"

namespace Korvane {
namespace {

class SilentSoundCues final : public ISoundCues {
  public:
    void PlayBGM(const std::string&) override {}
    void PlaySFX(const std::string&) override {}
    void PlayButtonClickSFX() override {}
};

}  // namespace

ISoundCues& SoundCues() {
    // Stateless, so one for the process serves every runtime.
    static SilentSoundCues silent;
    // The one place that tells the real service from the stand-in.
    if (GameSound* sound = GameSound::I()) {
        return *sound;
    }
    return silent;
}

}  // namespace Korvane
