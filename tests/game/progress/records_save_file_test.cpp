// The three records through the real save store and files: what one start saves, the
// next start loads.

#include <gtest/gtest.h>

#include <memory>

#include "engine/files/file_system.h"
#include "engine/files/scratch_folder.h"
#include "engine/files/wall_clock.h"
#include "framework/save/save_store.h"
#include "progress_fixture.h"

namespace Varnel::testing {
namespace {

class RecordsSaveFileTest : public ProgressTest {
  protected:
    std::unique_ptr<Korvane::SaveStore> MakeStore() {
        return std::make_unique<Korvane::SaveStore>(Korvane::SaveFileSet(
            Korvane::SaveStore::FileNamesIn(folder), Korvane::SaveCodec("device-key", false),
            engine::FileSystem::Real(), engine::SystemWallClock()));
    }

    std::filesystem::path folder = test_files::ScratchFolder();
};

TEST_F(RecordsSaveFileTest, WhatOneStartSavesTheNextLoads) {
    {
        auto store = MakeStore();
        store->RegisterSaveData(*user);
        store->RegisterSaveData(*minigame);
        store->RegisterSaveData(*hotMode);
        store->Load(true);
        user->UpdatePlayerName("Zoë \xFF 🔥 \u202Eevil");
        user->SaveRecipe("S", "B", "C");
        minigame->SetCurLevel(3);
        hotMode->UnlockLevel(1);
        ASSERT_TRUE(store->Save(true));
    }

    UserData nextUser;
    MinigameSaveData nextMinigame;
    HotModeSaveData nextHotMode;
    auto store = MakeStore();
    store->RegisterSaveData(nextUser);
    store->RegisterSaveData(nextMinigame);
    store->RegisterSaveData(nextHotMode);
    store->Load(true);

    EXPECT_EQ(nextUser.PlayerName(), "Zoë \uFFFD 🔥 \u202Eevil");
    EXPECT_EQ(nextUser.ElementsUnlocked().at("S").combinationRecipe, "B,C,S");
    EXPECT_EQ(SavedText(nextUser), SavedText(*user));
    EXPECT_EQ(SavedText(nextMinigame), R"({"level":3,"isUnlockMode":false})");
    EXPECT_EQ(SavedText(nextHotMode), R"({"isUnlockMode":false,"LevelUnlocked":[1]})");
}

}  // namespace
}  // namespace Varnel::testing
