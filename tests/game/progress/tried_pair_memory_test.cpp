// The tried-pair memory on its own and through the real save store: what it keeps, what
// it forgets, and that saves with and without it load in builds with and without it.

#include "game/progress/tried_pair_memory.h"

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

class TriedPairMemoryTest : public ProgressTest {
  protected:
    void SetUp() override {
        ProgressTest::SetUp();
        tried->SetData("");
    }

    std::unique_ptr<Korvane::SaveStore> MakeStore() { return MakeSaveStore(folder); }
    // The records an older build knew, registered as it did.
    void RegisterOlderRecords(Korvane::SaveStore& store, UserData& u, MinigameSaveData& m,
                              HotModeSaveData& h) {
        store.RegisterSaveData(u);
        store.RegisterSaveData(m);
        store.RegisterSaveData(h);
    }

    TriedPairMemory* tried =
        runtime.CreateGameObject("TriedPairMemory")->AddComponent<TriedPairMemory>();
    std::filesystem::path folder = test_files::ScratchFolder();
};

TEST_F(TriedPairMemoryTest, APairIsTriedInEitherOrderAndOnlyByItsRecipeTable) {
    tried->Remember(EGameMode::Endless, "B", "C");
    EXPECT_TRUE(tried->WasTried(EGameMode::Endless, "B", "C"));
    EXPECT_TRUE(tried->WasTried(EGameMode::Endless, "C", "B"));
    // The challenge combines by the main table too; hot craft by its own.
    EXPECT_TRUE(tried->WasTried(EGameMode::Challenge, "B", "C"));
    EXPECT_FALSE(tried->WasTried(EGameMode::HotMode, "B", "C"));
    EXPECT_FALSE(tried->WasTried(EGameMode::Endless, "B", "D"));
    // Ids that only differ in where they split are different pairs.
    EXPECT_NE(TriedPairMemory::PairKey(EGameMode::Endless, "ab", "c"),
              TriedPairMemory::PairKey(EGameMode::Endless, "a", "bc"));
    // Keys are saved: a key read from an earlier build's save must still match its pair.
    EXPECT_EQ(TriedPairMemory::PairKey(EGameMode::Endless, "C", "B"), 2653574344147052u);

    EXPECT_TRUE(tried->DataChanged());
    tried->SetDataChanged(false);
    tried->Remember(EGameMode::Endless, "C", "B");
    EXPECT_FALSE(tried->DataChanged()) << "a repeat is not a change";
    EXPECT_EQ(tried->Count(), 1u);
    EXPECT_EQ(tried->TriedWith(EGameMode::Endless, "C", {"D", "B", "E"}),
              std::vector<std::string>{"B"});
}

TEST_F(TriedPairMemoryTest, PastItsCapacityTheOldestPairsAreForgotten) {
    for (size_t i = 0; i < TriedPairMemory::CAPACITY + 10; ++i) {
        tried->Remember(EGameMode::Endless, "B", FillerId(0) + std::to_string(i));
    }
    EXPECT_EQ(tried->Count(), TriedPairMemory::CAPACITY);
    EXPECT_FALSE(tried->WasTried(EGameMode::Endless, "B", "F09"));
    EXPECT_TRUE(tried->WasTried(EGameMode::Endless, "B", "F010"));
    EXPECT_TRUE(tried->WasTried(EGameMode::Endless, "B",
                                "F0" + std::to_string(TriedPairMemory::CAPACITY + 9)));
    // Each pair is one number in the record.
    EXPECT_LT(SavedText(*tried).size(), TriedPairMemory::CAPACITY * 18);
}

TEST_F(TriedPairMemoryTest, ASavedRecordReadsBackDroppingRepeatsAndExcess) {
    tried->Remember(EGameMode::Endless, "B", "C");
    tried->Remember(EGameMode::HotMode, "D", "E");
    TriedPairMemory next;
    ASSERT_TRUE(next.SetData(SavedText(*tried)));
    EXPECT_FALSE(next.DataChanged());
    EXPECT_TRUE(next.WasTried(EGameMode::Endless, "C", "B"));
    EXPECT_TRUE(next.WasTried(EGameMode::HotMode, "E", "D"));
    EXPECT_EQ(SavedText(next), SavedText(*tried));

    ASSERT_TRUE(next.SetData(R"({"pairs":[5,5,7]})"));
    EXPECT_EQ(SavedText(next), R"({"pairs":[5,7]})");
}

TEST_F(TriedPairMemoryTest, AnUnreadableRecordStartsEmpty) {
    std::vector<HostileText> cases = HostileTexts("pairs");
    cases.push_back({"a list of texts", R"({"pairs":["1"]})"});
    cases.push_back({"a negative pair", R"({"pairs":[-1]})"});
    for (const HostileText& hostile : cases) {
        SCOPED_TRACE(hostile.what);
        tried->Remember(EGameMode::Endless, "B", "C");
        engine::Log::StartCapture();
        EXPECT_FALSE(tried->SetData(hostile.text));
        EXPECT_NE(engine::Log::StopCapture().find("TriedPairs"), std::string::npos);
        EXPECT_EQ(tried->Count(), 0u);
        EXPECT_FALSE(tried->WasTried(EGameMode::Endless, "B", "C"));
    }
}

// A save of a build without the memory loads unchanged, the memory starting empty; a save
// with it loads in a build without it, the older records as they were.
TEST_F(TriedPairMemoryTest, SavesLoadBothWaysWithAndWithoutTheMemory) {
    {
        auto store = MakeStore();
        RegisterOlderRecords(*store, *user, *minigame, *hotMode);
        store->Load(true);
        user->SaveRecipe("S", "B", "C");
        minigame->SetCurLevel(4);
        ASSERT_TRUE(store->Save(true));
    }
    const std::string olderUser = SavedText(*user);
    {
        UserData u;
        MinigameSaveData m;
        HotModeSaveData h;
        TriedPairMemory t;
        auto store = MakeStore();
        RegisterOlderRecords(*store, u, m, h);
        store->RegisterSaveData(t);
        store->Load(true);
        EXPECT_EQ(SavedText(u), olderUser);
        EXPECT_EQ(m.CurLevel(), 4);
        EXPECT_EQ(t.Count(), 0u);
        t.Remember(EGameMode::Endless, "B", "D");
        ASSERT_TRUE(store->Save(true));
    }
    const auto loadInOlderBuild = [&](bool thenSave) {
        UserData u;
        MinigameSaveData m;
        HotModeSaveData h;
        auto store = MakeStore();
        RegisterOlderRecords(*store, u, m, h);
        store->Load(true);
        EXPECT_EQ(SavedText(u), olderUser);
        EXPECT_EQ(m.CurLevel(), 4);
        if (thenSave) {
            u.UpdatePlayerName("Ana");
            ASSERT_TRUE(store->Save(true));
        }
    };
    const auto pairsInNewerBuild = [&] {
        TriedPairMemory t;
        auto store = MakeStore();
        store->RegisterSaveData(t);
        store->Load(true);
        return t.WasTried(EGameMode::Endless, "D", "B");
    };
    loadInOlderBuild(false);
    EXPECT_TRUE(pairsInNewerBuild()) << "reading a save changes nothing in it";
    // An older build writes only the records it knows: the memory starts over, quietly.
    loadInOlderBuild(true);
    EXPECT_FALSE(pairsInNewerBuild());
}

}  // namespace
}  // namespace Varnel::testing
