/*
 * Gives callers either the live GameSound or a silent object. GameSound::I() is asked on each
 * SoundCues() call, so a later call picks up a GameSound that has since appeared.
 */
#include "framework/sound/sound_cues.h"

#include "framework/core/real_or_stand_in.h"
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
    return RealOrStandIn<ISoundCues, SilentSoundCues>(GameSound::I());
}

}  // namespace Korvane
