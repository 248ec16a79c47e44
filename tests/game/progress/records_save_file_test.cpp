// The three records through the real save store and files: what one start saves, the
// next start loads.

#include <gtest/gtest.h>

#include <memory>

#include "engine/files/file_system.h"
#include "engine/files/scratch_folder.h"
#include "engine/files/wall_clock.h"
#include "engine/log.h"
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

// A player record the game cannot read, with no other save to take it from, starts a
// new player; the old text is kept aside before the first save, and stays there after
// both save files have moved on.
TEST_F(RecordsSaveFileTest, AnUnreadablePlayerRecordIsKeptAsideBeforeTheFirstSave) {
    const std::string unreadable = R"({"Score":"a lot","PlayerName":"Zoë"})";
    {
        auto store = MakeStore();
        store->RegisterSaveData(*user);
        store->RegisterSaveData(*minigame);
        store->Load(true);
        minigame->SetCurLevel(3);
        ASSERT_TRUE(store->Save(true));
        // What a file from an older or broken build could hold.
        std::string text;
        ASSERT_TRUE(store->LoadFromFile(text));
        nlohmann::ordered_json envelope = nlohmann::ordered_json::parse(text);
        envelope["_values"][0] = unreadable;
        ASSERT_TRUE(store->SaveToFile(envelope.dump(), true));
    }
    std::filesystem::remove(folder / Korvane::SaveStore::BACKUP_SAVE_NAME);

    UserData nextUser;
    MinigameSaveData nextMinigame;
    auto store = MakeStore();
    store->RegisterSaveData(nextUser);
    store->RegisterSaveData(nextMinigame);
    engine::Log::StartCapture();
    store->Load(true);
    for (int save = 0; save < 2; ++save) {
        nextUser.AddScore(1);
        ASSERT_TRUE(store->Save(true));
    }
    engine::Log::StopCapture();

    EXPECT_EQ(nextUser.Score(), 2) << "a new player";
    EXPECT_EQ(nextMinigame.CurLevel(), 3) << "the other records load";
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(
                std::string(Korvane::SaveStore::SAVE_NAME) + ".UserData.unreadable-")) {
            aside.push_back(entry.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    std::string kept = test_files::ReadBytes(aside[0]);
    store->SimpleEncrypt(kept);
    EXPECT_EQ(kept, unreadable);
}

// A player record that no longer reads while the rest of its file does (a flipped bit
// in its text): the player from the backup loads, and that backup stays.
TEST_F(RecordsSaveFileTest, ADamagedPlayerRecordLoadsTheBackupsPlayerAndKeepsThatBackup) {
    {
        auto store = MakeStore();
        store->RegisterSaveData(*user);
        store->RegisterSaveData(*minigame);
        store->Load(true);
        user->AddScore(100);
        user->SaveRecipe("S", "B", "C");
        minigame->SetCurLevel(3);
        ASSERT_TRUE(store->Save(true));
        std::string text;
        ASSERT_TRUE(store->LoadFromFile(text));
        nlohmann::ordered_json envelope = nlohmann::ordered_json::parse(text);
        std::string record = envelope["_values"][0];
        record[record.find("\"Score\":") + 8] ^= 0x40;  // a digit turns into a letter
        envelope["_values"][0] = record;
        ASSERT_TRUE(store->SaveToFile(envelope.dump(), true));
    }
    const std::string backup = test_files::ReadBytes(folder / Korvane::SaveStore::BACKUP_SAVE_NAME);

    UserData nextUser;
    MinigameSaveData nextMinigame;
    auto store = MakeStore();
    store->RegisterSaveData(nextUser);
    store->RegisterSaveData(nextMinigame);
    engine::Log::StartCapture();
    store->Load(true);
    nextUser.AddScore(1);
    ASSERT_TRUE(store->Save(true));
    engine::Log::StopCapture();

    EXPECT_EQ(nextUser.Score(), 101);
    EXPECT_TRUE(nextUser.IsUnlocked("S"));
    EXPECT_EQ(nextMinigame.CurLevel(), 3);
    EXPECT_EQ(test_files::ReadBytes(folder / Korvane::SaveStore::BACKUP_SAVE_NAME), backup);
}

}  // namespace
}  // namespace Varnel::testing
