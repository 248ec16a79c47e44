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
    if (GameSound* sound = GameSound::I()) {  // the one place that tells the two apart
        return *sound;
    }
    return silent;
}

}  // namespace Korvane
