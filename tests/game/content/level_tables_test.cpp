/*
 * Checks how the level and element tables turn their rows into dictionaries, and how AllConfig
 * prepares them together. Rows or element data are set first and Init then builds the dictionary,
 * which is empty until that call. Duplicate keys are treated differently by table: a repeated
 * challenge level makes Init fail, while a repeated theme id replaces the earlier row. The
 * remaining tests cover tier groups and finding an id by name.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "game/content/all_config.h"
#include "game/content/game_editor_tool.h"
#include "game/content/tier_group.h"

namespace Varnel {
namespace {

MinigameConfigData Level(int level, std::string target) {
    MinigameConfigData row;
    row.level = level;
    row.targetElementId = std::move(target);
    return row;
}

HotModeLevelConfigData Theme(int id, std::string name) {
    HotModeLevelConfigData row;
    row.Id = id;
    row.ThemeName = std::move(name);
    return row;
}

// Init works through the rows in order and stops at the second level 2. Level 1 and the first
// level 2 stay, and level 3 is not reached although its row is valid, so the size is 2.
TEST(MinigameConfigSOTest, DuplicateLevelStopsTheBuildKeepingEarlierRows) {
    MinigameConfigSO table;
    table.OnSynced({Level(1, "F"), Level(2, "G"), Level(2, "H"), Level(3, "I")});
    // The capture has to start before Init, or the message about the duplicate would not be in the
    // text.
    engine::Log::StartCapture();
    EXPECT_FALSE(table.Init());
    EXPECT_NE(engine::Log::StopCapture().find("Challenge level 2 is listed twice"),
              std::string::npos);
    ASSERT_EQ(table.MinigameConfigDic().size(), 2u);
    EXPECT_EQ(table.MinigameConfigDic().at(2).targetElementId, "G");
}

TEST(MinigameConfigSOTest, InitRebuildsFromTheRows) {
    MinigameConfigSO table;
    EXPECT_TRUE(table.MinigameConfigDic().empty());
    table.OnSynced({Level(1, "F")});
    ASSERT_TRUE(table.Init());
    // New rows replace the old ones, and the second Init must drop level 1 instead of adding to
    // the earlier dictionary.
    table.OnSynced({Level(2, "G")});
    ASSERT_TRUE(table.Init());
    EXPECT_FALSE(table.MinigameConfigDic().contains(1));
    EXPECT_EQ(table.MinigameConfigDic().at(2).targetElementId, "G");
}

TEST(HotModeLevelConfigSOTest, LaterRowWithTheSameIdWins) {
    HotModeLevelConfigSO table;
    table.OnSynced({Theme(3, "Garden"), Theme(1, "Kitchen"), Theme(3, "Forest")});
    table.Init();
    // A second Init on the same rows must give the same result, still two themes from three rows.
    table.Init();
    ASSERT_EQ(table.HotModeLevelDic().size(), 2u);
    EXPECT_EQ(table.HotModeLevelDic().at(3).ThemeName, "Forest");
    EXPECT_EQ(table.HotModeLevelDic().begin()->first, 3);  // first seen keeps its place
    EXPECT_EQ(table.Datas().size(), 3u);                   // rows untouched
}

TEST(HotModeElementDataConfigSOTest, InitCopiesTheCatalogueInOrder) {
    HotModeElementDataConfigSO table;
    ElementData data;
    // HC goes in before HB so that a dictionary sorted by id would fail the order check below.
    data.elementDic.insert_or_assign("HC", ElementInfo{1, "Soil", 1});
    data.elementDic.insert_or_assign("HB", ElementInfo{2, "Seed", 1});
    table.SetElementData(data);
    EXPECT_TRUE(table.ElementInfoDic.empty());
    table.Init();
    ASSERT_EQ(table.ElementInfoDic.size(), 2u);
    EXPECT_EQ(table.ElementInfoDic.begin()->first, "HC");
    EXPECT_EQ(table.ElementInfoDic.at("HB").name, "Seed");
}

TEST(ElementDataSOTest, MissingTierGroupIsLoggedAndCountsZero) {
    const ElementDataSO table(3, {}, TierGroupDic{{0, 3}});
    EXPECT_EQ(table.GetGroupElementCount(0), 3);
    engine::Log::StartCapture();
    EXPECT_EQ(table.GetGroupElementCount(4), 0);
    EXPECT_NE(engine::Log::StopCapture().find("no tier group 4"), std::string::npos);
}

// The bounds match (tier - 1) / 20 in whole numbers, capped at 5: tier 20 gives 19 / 20 = 0, tier
// 21 gives 20 / 20 = 1, and tier 500 gives 24, cut to 5. Zero and negative tiers have no group.
TEST(TierGroupTest, BandsOfTwentyUpToAHundredThenOne) {
    const std::pair<int, std::optional<int>> cases[] = {
        {0, std::nullopt}, {-3, std::nullopt}, {1, 0},   {20, 0}, {21, 1},
        {40, 1},           {100, 4},           {101, 5}, {500, 5}};
    for (const auto& [tier, group] : cases) {
        EXPECT_EQ(TierGroupOf(tier), group) << "tier " << tier;
    }
}

// F and H are both named Steam and F wins as the earlier entry. Case counts, so steam finds
// nothing and the id is empty.
TEST(GameEditorToolTest, FirstExactNameInTableOrder) {
    ElementData data;
    data.elementDic.insert_or_assign("F", ElementInfo{0, "Steam", 2});
    data.elementDic.insert_or_assign("G", ElementInfo{0, "Lava", 2});
    data.elementDic.insert_or_assign("H", ElementInfo{0, "Steam", 3});
    const ElementDataSO table(3, data, {});
    const std::pair<const char*, const char*> cases[] = {
        {"Steam", "F"}, {"Lava", "G"}, {"steam", ""}, {"Mist", ""}};
    for (const auto& [name, id] : cases) {
        // A new tool for each name keeps an id found earlier from passing as the answer to a name
        // that has none.
        GameEditorTool tool(&table, name);
        tool.GenerateIdByName();
        EXPECT_EQ(tool.Id(), id) << name;
    }
}

TEST(AllConfigTest, InitBuildsAllLevelTablesAndStopsAtADuplicateLevel) {
    // The runtime is made first because the component is added to one of its game objects, and it
    // must outlive the config pointer.
    engine::Runtime runtime;
    AllConfig* config = runtime.CreateGameObject("AllConfig")->AddComponent<AllConfig>();
    ASSERT_EQ(AllConfig::I(), config);

    auto tables = [](std::vector<MinigameConfigData> levels) {
        ContentTables t;
        t.minigameConfig.OnSynced(std::move(levels));
        ElementData hot;
        hot.elementDic.insert_or_assign("HB", ElementInfo{1, "Seed", 1});
        t.hotModeElementConfig.SetElementData(hot);
        t.hotModeLevelConfig.OnSynced({Theme(1, "Garden")});
        return t;
    };
    config->SetTables(tables({Level(1, "F")}));
    ASSERT_TRUE(config->Init());
    EXPECT_EQ(config->MinigameConfigDic().size(), 1u);
    EXPECT_EQ(config->HotModeElementConfigDic().size(), 1u);
    EXPECT_EQ(config->HotModeLevelConfigDic().size(), 1u);

    // These tables replace the earlier set. The duplicate ends Init with one challenge level
    // built, before the two hot mode dictionaries are filled, so they are empty even though their
    // rows are valid.
    config->SetTables(tables({Level(1, "F"), Level(1, "G")}));
    engine::Log::StartCapture();
    EXPECT_FALSE(config->Init());
    engine::Log::StopCapture();
    EXPECT_EQ(config->MinigameConfigDic().size(), 1u);
    EXPECT_TRUE(config->HotModeElementConfigDic().empty());
    EXPECT_TRUE(config->HotModeLevelConfigDic().empty());
}

}  // namespace
}  // namespace Varnel
