/*
 * Checks that SoundCues() can be called at any time: it reaches the GameSound while one exists and
 * otherwise plays nothing, so callers need no check.
 */
#include "framework/sound/sound_cues.h"

#include "framework/sound/game_sound.h"
#include "sound_fixture.h"

namespace sound_test {
namespace {

using SoundCuesTest = SoundFixture;

TEST_F(SoundCuesTest, ReachTheGameSoundWhileThereIsOneAndStaySilentWithout) {
    Korvane::SoundCues().PlayButtonClickSFX();  // no game sound: nothing, no error
    Korvane::SoundCues().PlayBGM(Korvane::SoundPath::BGM);
    EXPECT_TRUE(audio.backend().Plays().empty());

    auto* game = rt.CreateGameObject("GameSound")->AddComponent<Korvane::GameSound>();
    // Compares as ISoundCues because a base part may lie at another address than the whole object.
    EXPECT_EQ(&Korvane::SoundCues(), static_cast<Korvane::ISoundCues*>(game));
    Korvane::SoundCues().PlayButtonClickSFX();
    EXPECT_EQ(audio.backend().Plays().size(), 1u);

    rt.Destroy(game->gameObject());
    rt.Frame(kDt);
    Korvane::SoundCues().PlayButtonClickSFX();
    // Still 1: the click after the destroy was not played.
    EXPECT_EQ(audio.backend().Plays().size(), 1u);
}

}  // namespace
}  // namespace sound_test
