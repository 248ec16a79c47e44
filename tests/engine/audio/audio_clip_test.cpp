/*
 * Checks how a resource path without extension is resolved to a sound file below an assets folder.
 * The fixture builds a small folder tree of dummy files, and one table lists paths with the file
 * each must give, or nothing. Only file names matter here, so the files hold a single character
 * and are never decoded.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using engine::ResolveAudioClipFile;

namespace {

class ResolveAudioClipFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test gets a folder named after itself, emptied first, so files from an earlier run
        // cannot change a result.
        root = fs::path(ELEMIX_TEST_TMP) / "audio_clip" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        // "click" exists in both formats to show which one wins. "outside.ogg" really exists above
        // the sound folder, so "Sound/../outside" must be refused for its form and not because the
        // file is missing.
        for (const char* file : {"sound/click.ogg", "sound/click.wav", "sound/Minigame_Win.ogg",
                                 "sound/old.wav", "outside.ogg"}) {
            fs::create_directories((root / file).parent_path());
            std::ofstream(root / file) << "x";
        }
    }

    fs::path root;
};

}  // namespace

TEST_F(ResolveAudioClipFileTest, MapsResourcePathsToFilesUnderTheAssets) {
    struct Case {
        const char* path;
        std::optional<const char*> file;  // relative to the assets folder
    };
    const Case cases[] = {
        {"Sound/click", "sound/click.ogg"},                // Ogg before WAV
        {"Sound/Minigame_Win", "sound/Minigame_Win.ogg"},  // file name case kept
        {"Sound/old", "sound/old.wav"},                    // WAV when there is no Ogg
        {"Sound/minigame_win", std::nullopt},              // file names are not folded
        {"Sound/missing", std::nullopt},
        {"Sound/../outside", std::nullopt},  // never climbs out
        {"../outside", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"Sound/", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<fs::path> found = ResolveAudioClipFile(c.path, root);
        if (c.file) {
            ASSERT_TRUE(found) << c.path;
            EXPECT_EQ(*found, root / *c.file) << c.path;
        } else {
            EXPECT_FALSE(found) << c.path << " -> " << found.value_or("");
        }
    }
}
