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
    EXPECT_EQ(SavedText(next), R"({"pairs":[5,7],"recipes":0})");
}

TEST_F(TriedPairMemoryTest, AnUnreadableRecordStartsEmpty) {
    std::vector<HostileText> cases = HostileTexts("pairs");
    cases.push_back({"a list of texts", R"({"pairs":["1"]})"});
    cases.push_back({"a negative pair", R"({"pairs":[-1]})"});
    cases.push_back({"a fingerprint as text", R"({"pairs":[1],"recipes":"1"})"});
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

// A pair that made nothing against one recipe table may make something against another:
// the pairs are forgotten when the tables they were tried against change.
TEST_F(TriedPairMemoryTest, PairsTriedAgainstOtherRecipeTablesAreForgotten) {
    const struct {
        const char* what;
        const char* saved;
        uint64_t tables;
        bool kept;
        bool changed;
    } cases[] = {
        {"the same tables", R"({"pairs":[5],"recipes":111})", 111, true, false},
        {"other tables", R"({"pairs":[5],"recipes":111})", 222, false, true},
        {"a save from before the fingerprint", R"({"pairs":[5]})", 222, true, true},
        {"no tables known", R"({"pairs":[5],"recipes":111})", 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(tried->SetData(c.saved));
        engine::Log::StartCapture();
        tried->AdoptRecipeTables(c.tables);
        engine::Log::StopCapture();
        EXPECT_EQ(tried->Count(), c.kept ? 1u : 0u);
        EXPECT_EQ(tried->DataChanged(), c.changed);
        if (c.tables != 0) {
            EXPECT_NE(SavedText(*tried).find("\"recipes\":" + std::to_string(c.tables)),
                      std::string::npos);
        }
    }

    // The fingerprint follows the tables' recipes, main and themed, and nothing else.
    ContentTables tables = SmallCatalogue();
    config->SetTables(tables);
    const uint64_t first = config->RecipeFingerprint();
    config->SetTables(tables);
    EXPECT_EQ(config->RecipeFingerprint(), first);
    tables.recipeUsedInConfig.SetRecipeData(RecipeUsedInInfo{{{"B", "C,S"}}});
    config->SetTables(tables);
    const uint64_t withRecipe = config->RecipeFingerprint();
    EXPECT_NE(withRecipe, first);
    auto themes = tables.hotModeLevelConfig.Datas();
    themes[0].RecipeUsedInData.insert_or_assign("B", "D,S");
    tables.hotModeLevelConfig.OnSynced(themes);
    config->SetTables(tables);
    EXPECT_NE(config->RecipeFingerprint(), withRecipe);
    EXPECT_LE(config->RecipeFingerprint(), (uint64_t{1} << 53) - 1);
}

// A record made while a recipe table was broken holds pairs that do make something: they
// go at load, whatever the record says of its tables; the pairs that make nothing stay.
TEST_F(TriedPairMemoryTest, PairsThatMakeSomethingAreNeverKeptAsTriedInVain) {
    ContentTables tables = SmallCatalogue();
    tables.recipeUsedInConfig.SetRecipeData(RecipeUsedInInfo{{{"B", "B,C,S"}, {"C", "B,C,S"}}});
    auto themes = tables.hotModeLevelConfig.Datas();
    themes[0].RecipeUsedInData = {{"B", "B,D,S"}, {"D", "B,D,S"}};
    tables.hotModeLevelConfig.OnSynced(themes);
    config->SetTables(tables);
    ASSERT_TRUE(config->Init());

    tried->Remember(EGameMode::Endless, "C", "B");   // makes Steam
    tried->Remember(EGameMode::Endless, "B", "D");   // makes nothing
    tried->Remember(EGameMode::HotMode, "D", "B");   // makes Steam in the theme
    tried->Remember(EGameMode::HotMode, "B", "C");   // makes nothing there
    ASSERT_TRUE(tried->SetData(SavedText(*tried)));  // as the next start reads it
    engine::Log::StartCapture();
    tried->OnAllDataLoaded();
    engine::Log::StopCapture();
    EXPECT_FALSE(tried->WasTried(EGameMode::Endless, "B", "C"));
    EXPECT_FALSE(tried->WasTried(EGameMode::Challenge, "B", "C"));
    EXPECT_TRUE(tried->WasTried(EGameMode::Endless, "B", "D"));
    EXPECT_FALSE(tried->WasTried(EGameMode::HotMode, "B", "D"));
    EXPECT_TRUE(tried->WasTried(EGameMode::HotMode, "B", "C"));
    EXPECT_EQ(tried->Count(), 2u);
    EXPECT_TRUE(tried->DataChanged());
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
