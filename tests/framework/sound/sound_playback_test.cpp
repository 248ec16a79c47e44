/*
 * Drives music and effects through a sound manager and reads the outcome from a recording backend,
 * whose voices and play list show what would have been heard. Game time advances in frames of kDt,
 * 0.1 s, so fades can be checked part-way, and a clip runs out when the test calls Finish on its
 * voice. The last but one test swaps in an SDL backend that has no device. The assets directory
 * and the clips are shared by the whole process, so tests that redirect the directory put it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/sdl_audio_backend.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "framework/sound/game_sound.h"
#include "framework/sound/sound_manager.h"
#include "framework/sound/sound_so.h"
#include "framework/sound/sound_wrapper.h"
#include "sound_fixture.h"
#include "support/scoped_env.h"

using namespace Korvane;
using namespace sound_test;

namespace {

using PlaybackTest = SoundFixture;

}  // namespace

TEST_F(PlaybackTest, MusicFadesInLinearlyOnGameTime) {
    sound->PlayMusicResource("Sound/BGM", {.loop = true, .volume = 0.8f, .fadeTime = 1.0f});
    EXPECT_EQ(MusicVoice().clip, "Sound/BGM");
    EXPECT_TRUE(MusicVoice().loop);
    EXPECT_EQ(MusicVoice().gain, 0.0f);

    rt.Frame(kDt);  // the tween takes its start value
    // Five steps of 0.1 s bring the 1 s fade to about its middle, 0.4 of 0.8. One step is worth
    // 0.08, so the tolerance of 0.09 forgives being one frame off.
    rt.Advance(5, kDt);
    EXPECT_NEAR(sound->musicAudioSource()->volume(), 0.4f, 0.09f);
    // Eleven steps in all pass the end of the fade, so the volume must rest on its target and not
    // run beyond it.
    rt.Advance(6, kDt);
    EXPECT_FLOAT_EQ(sound->musicAudioSource()->volume(), 0.8f);
    EXPECT_FLOAT_EQ(MusicVoice().gain, 0.8f);
}

TEST_F(PlaybackTest, StopMusicFadesOutThenStops) {
    sound->PlayMusicResource("Sound/BGM", {.loop = true});
    sound->StopMusic(1.0f);
    // Six frames are inside the 1 s fade, so the voice still plays, only more quietly; seven more
    // make 1.3 s, past its end.
    rt.Advance(6, kDt);
    EXPECT_TRUE(MusicVoice().playing);
    EXPECT_LT(MusicVoice().gain, 1.0f);
    rt.Advance(7, kDt);
    EXPECT_FALSE(MusicVoice().playing);

    sound->PlayMusicResource("Sound/BGM");
    sound->StopMusic(0.0f);
    EXPECT_FALSE(MusicVoice().playing) << "no fade: stops at once";
}

TEST_F(PlaybackTest, NewMusicDuringAFadeOutIsNotStoppedByIt) {
    sound->PlayMusicResource("Sound/BGM", {.loop = true});
    sound->StopMusic(1.0f);
    // The fade-out is still under way when the new music starts on the same voice. The 20 frames
    // after it, 2 s, run past the moment at which the old fade would have stopped that voice.
    rt.Advance(3, kDt);
    sound->PlayMusicResource("Sound/combine", {.loop = true});
    rt.Advance(20, kDt);
    EXPECT_TRUE(MusicVoice().playing);
    EXPECT_EQ(MusicVoice().clip, "Sound/combine");
    // Full gain shows that the old fade no longer pulls the volume down either.
    EXPECT_FLOAT_EQ(MusicVoice().gain, 1.0f);
}

TEST_F(PlaybackTest, EffectsTakeTheFirstFreeSourceAndTheEleventhIsDropped) {
    std::vector<engine::AudioSource*> used;
    for (int i = 0; i < 10; ++i) {
        used.push_back(sound->PlaySFXResource("Sound/click"));
        ASSERT_NE(used.back(), nullptr) << i;
    }
    // Comparing the whole list in order pins both the pool size of ten and the rule that the first
    // free source is taken.
    EXPECT_EQ(used, sound->sfxAudioSources());
    EXPECT_EQ(sound->PlaySFXResource("Sound/combine"), nullptr);
    // The refused effect must not reach the backend, so the list stays at ten.
    EXPECT_EQ(audio.backend().Plays().size(), 10u);

    // Only the source at index 3 is freed, so the next effect has to come from there, although it
    // lies in the middle of the pool.
    audio.backend().Finish(used[3]->voice());
    EXPECT_EQ(sound->PlaySFXResource("Sound/combine"), used[3]);
}

TEST_F(PlaybackTest, AnUnknownClipPlaysNothing) {
    engine::Log::StartCapture();
    EXPECT_EQ(sound->PlaySFXResource("Sound/no_such"), nullptr);
    sound->PlayMusicResource("Sound/no_such");
    // The caller gets a null source or silence, so the log is where the missing path must show up.
    EXPECT_NE(engine::Log::StopCapture().find("Sound/no_such"), std::string::npos);
    EXPECT_TRUE(audio.backend().Plays().empty());
}

TEST_F(PlaybackTest, ClearStoppedSoundLetsGoOfIdleClipsOnly) {
    engine::AudioSource* playing = sound->PlaySFXResource("Sound/click");
    engine::AudioSource* done = sound->PlaySFXResource("Sound/combine");
    sound->PlayMusicResource("Sound/BGM");
    // Finishing a voice leaves its source idle with the clip still attached. The click is left
    // running, so both states are present when the clean-up runs.
    audio.backend().Finish(done->voice());
    audio.backend().Finish(engine::kMusicVoice);

    sound->ClearStoppedSound();
    EXPECT_NE(playing->clip(), nullptr);
    EXPECT_EQ(done->clip(), nullptr);
    EXPECT_EQ(sound->musicAudioSource()->clip(), nullptr);
}

TEST_F(PlaybackTest, SoundDescriptionsScaleTheirOwnVolumeAndPitch) {
    const SoundSO so{"chime", engine::AudioSystem::Get().LoadClip("Sound/combine"), 0.5f, 2.0f};
    // The requested values multiply those of the description: volume 0.5 * 0.5 = 0.25 and pitch
    // 2.0 * 0.75 = 1.5.
    engine::AudioSource* source = sound->PlaySFX(so, {.volume = 0.5f, .pitch = 0.75f});
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);

    auto* wrapper = rt.CreateGameObject("chest")->AddComponent<SoundWrapper>(
        std::make_shared<const SoundSO>(so));
    wrapper->loop = true;
    // The description's volume of 0.5 times this scale gives the 1.0 expected below.
    wrapper->volumeScale = 2.0f;
    wrapper->PlayMusic();
    EXPECT_EQ(MusicVoice().clip, "Sound/combine");
    EXPECT_TRUE(MusicVoice().loop);
    EXPECT_FLOAT_EQ(sound->musicAudioSource()->volume(), 1.0f);
}

TEST_F(PlaybackTest, SoundDescriptionsLoadFromTheirAuthoredFile) {
    const std::filesystem::path assets = std::filesystem::path(ELEMIX_TEST_TMP) / "sound_so_assets";
    // The directories are lower case although the tests ask for "Sound/SO/...", so the lookup has
    // to map the resource path to the names on disk.
    std::filesystem::create_directories(assets / "sound" / "so");
    // Soft.json refers to "Sound/click", which is looked up under the redirected directory too, so
    // the clip has to be in this tree. Overwriting lets the test run again over its own leftovers.
    std::filesystem::copy_file(engine::Paths::AssetsDir() / "sound" / "click.ogg",
                               assets / "sound" / "click.ogg",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(assets / "sound" / "so" / "Soft.json")
        << R"({"identifier":"soft","clip":"Sound/click","volume":0.6,"pitch":1.0})";
    std::ofstream(assets / "sound" / "so" / "Broken.json") << R"({"volume":"loud"})";
    const std::filesystem::path previous = engine::Paths::AssetsDir();
    engine::Paths::SetAssetsDir(assets);

    engine::Log::StartCapture();
    engine::AudioSource* source = sound->PlaySFXResourceSO("Sound/SO/Soft");
    EXPECT_EQ(sound->PlaySFXResourceSO("Sound/SO/Broken"), nullptr);
    EXPECT_EQ(sound->PlaySFXResourceSO("Sound/SO/Missing"), nullptr);
    const std::string log = engine::Log::StopCapture();
    // Put back before the assertions: a failing ASSERT leaves the test at once, and later tests
    // would then look in the temporary tree.
    engine::Paths::SetAssetsDir(previous);

    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);
    EXPECT_EQ(SoundSO::Load("Sound/SO/Soft")->identifier, "soft");
    EXPECT_NE(log.find("Broken.json"), std::string::npos);
    EXPECT_NE(log.find("Sound/SO/Missing"), std::string::npos);
}

TEST_F(PlaybackTest, GameSoundPlaysTheGamesPaths) {
    auto* game = rt.CreateGameObject("GameSound")->AddComponent<GameSound>();
    game->PlayBGM(SoundPath::BGM);
    game->PlayButtonClickSFX();
    game->PlaySFX(SoundPath::PICK_ELEMENT);
    // PlayBGM was given nothing but a path, so looping and full gain are what GameSound itself
    // asks for.
    EXPECT_TRUE(MusicVoice().loop);
    EXPECT_FLOAT_EQ(MusicVoice().gain, 1.0f);
    const std::vector<std::string>& plays = audio.backend().Plays();
    // An ASSERT, because the lines below index into the list. The entries stand in the order of
    // the calls.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0], "music Sound/BGM");
    EXPECT_NE(plays[1].find("Sound/click"), std::string::npos);
    EXPECT_NE(plays[2].find("Sound/pick_element"), std::string::npos);
}

TEST(SoundWithoutDevice, PlayingSucceedsSilently) {
    std::unique_ptr<engine::SdlAudioBackend> noDevice;
    {
        // SDL reads this variable when the backend is built, and a driver name it does not know
        // leaves it without a device. The inner block keeps the setting away from everything after
        // it.
        test_support::ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
        noDevice = std::make_unique<engine::SdlAudioBackend>();
    }
    // Declared before the runtime so that it is destroyed after it, as the runtime's teardown
    // still stops sources.
    engine::ScopedAudioBackend silent(std::move(noDevice));
    engine::Runtime rt;
    auto* sound = rt.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
    engine::Log::StartCapture();
    sound->PlayMusicResource(SoundPath::BGM, {.loop = true, .fadeTime = 0.5f});
    // A source is handed out even without a device, so callers need no special case.
    EXPECT_NE(sound->PlaySFXResource(SoundPath::CLICK), nullptr);
    // One second covers the 0.5 s fade-in, and the 0.5 s further down covers the 0.2 s fade-out,
    // so both fades run to their end.
    rt.Advance(10, kDt);
    sound->StopMusic(0.2f);
    rt.Advance(5, kDt);
    const std::string log = engine::Log::StopCapture();
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
}

// The browser downloads the music after the first screen: asked for before its file is
// there, it starts when the file arrives, unless the game moved on meanwhile.
TEST_F(PlaybackTest, MusicWhoseFileComesLaterStartsWhenItArrives) {
    const std::filesystem::path assets =
        std::filesystem::path(ELEMIX_TEST_TMP) / "late_music_assets";
    // Leftovers of an earlier run must go, because the plain copy_file calls below fail when their
    // target exists.
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets / "sound");
    const std::filesystem::path previous = engine::Paths::AssetsDir();
    const std::filesystem::path music = previous / "sound" / "BGM.ogg";
    engine::Paths::SetAssetsDir(assets);
    engine::AudioSystem& system = engine::AudioSystem::Get();

    struct Case {
        const char* name;
        // Runs between the request for the music and the arrival of its file.
        void (*meanwhile)(SoundManager&);
        const char* expectedClip;  // what plays once the file has arrived
    };
    const Case cases[] = {
        {"nothing else happens", [](SoundManager&) {}, "Sound/BGM"},
        {"the music is stopped", [](SoundManager& s) { s.StopMusic(); }, ""},
        {"other music starts",
         [](SoundManager& s) { s.PlayMusicResource("Sound/click", {.loop = true}); },
         "Sound/click"},
    };
    std::filesystem::copy_file(previous / "sound" / "click.ogg", assets / "sound" / "click.ogg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A clip or file kept from the previous case would let the request succeed at once, and
        // nothing would be late.
        system.ClearClips();
        std::filesystem::remove(assets / "sound" / "BGM.ogg");
        // Announces that the clip is still to come, so asking for it waits and does not log a
        // missing clip.
        system.ExpectLateClip("Sound/BGM");
        engine::Log::StartCapture();
        sound->PlayMusicResource("Sound/BGM", {.loop = true});
        EXPECT_FALSE(MusicVoice().playing) << "nothing to play yet";
        c.meanwhile(*sound);
        // The file has to be in place before its arrival is reported, since the report is what
        // lets the waiting music start.
        std::filesystem::copy_file(music, assets / "sound" / "BGM.ogg");
        system.LateClipArrived("Sound/BGM");
        const std::string log = engine::Log::StopCapture();
        EXPECT_EQ(log.find("No audio clip"), std::string::npos) << log;
        EXPECT_FALSE(system.IsLate("Sound/BGM"));
        EXPECT_EQ(MusicVoice().playing, *c.expectedClip != '\0');
        if (*c.expectedClip != '\0') {
            EXPECT_EQ(MusicVoice().clip, c.expectedClip);
            EXPECT_TRUE(MusicVoice().loop);
        }
        // The cases share one music voice, and the next one expects it to be silent at first.
        sound->StopMusic();
    }
    engine::Paths::SetAssetsDir(previous);
    // Drops the clips loaded from the temporary tree so that later tests load their own.
    system.ClearClips();
}
