#include "engine/app/app.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// Closing the game: the final save waits for the disk (a second, on a busy one), so the
// window and the sound must not wait for it.
TEST(App, LeavingHidesTheWindowAndSilencesTheSoundBeforeTheFinalSave) {
    audio_test::RecordingAudio audio;
    AppOptions options;
    options.frames = 2;
    options.framesGiven = true;  // the window closes itself after two frames
    options.width = 270;
    options.height = 480;
    options.dataDir = (std::filesystem::path(ELEMIX_TEST_TMP) / "app_leaving").string();
    App app(options);
    bool quitHandled = false;
    bool windowShownAtQuit = true;
    bool soundPlayingAtQuit = true;
    const int code = app.Run([&](Runtime& rt) {
        audio.backend().EnsureChannels(1);
        ASSERT_TRUE(audio.backend().Play(0, {"Sound/BGM", "BGM.ogg"}, true, 1.0f, 1.0f));
        ASSERT_TRUE(audio.backend().Play(kMusicVoice, {"Sound/BGM", "BGM.ogg"}, true, 1.0f, 1.0f));
        rt.OnApplicationQuit.Subscribe([&] {
            quitHandled = true;
            windowShownAtQuit = (SDL_GetWindowFlags(app.Window()) & SDL_WINDOW_SHOWN) != 0;
            soundPlayingAtQuit =
                audio.backend().IsPlaying(0) || audio.backend().IsPlaying(kMusicVoice);
        });
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(quitHandled);
    EXPECT_FALSE(windowShownAtQuit);
    EXPECT_FALSE(soundPlayingAtQuit);
}

}  // namespace
}  // namespace engine
