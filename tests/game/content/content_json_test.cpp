#include "game/content/content_json.h"

#include <gtest/gtest.h>

#include <fstream>

#include "content_fixture.h"
#include "engine/log.h"

namespace Varnel {
namespace {

class ContentJsonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::path(ELEMIX_TEST_TMP) / "content_json" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(ContentJsonTest, TablesSurviveTheRoundTripInOrder) {
    const ContentBuild build = testing::ContentFixture().Build();
    ASSERT_TRUE(WriteContentTables(build.tables, dir));

    ContentTables loaded;
    ASSERT_TRUE(LoadContentTables(dir, loaded));
    const auto& elements = loaded.elementConfig.ElementData().elementDic;
    const auto& original = build.tables.elementConfig.ElementData().elementDic;
    ASSERT_EQ(elements.size(), original.size());
    EXPECT_TRUE(std::equal(elements.begin(), elements.end(), original.begin()));
    EXPECT_EQ(loaded.elementConfig.ElementCount(), 8);
    EXPECT_EQ(loaded.elementConfig.TierGroupDict(), build.tables.elementConfig.TierGroupDict());
    EXPECT_EQ(loaded.recipeUsedInConfig.RecipeData().recipeDic,
              build.tables.recipeUsedInConfig.RecipeData().recipeDic);
    EXPECT_EQ(loaded.recipeUsedInConfig.PairIndex().IdCount(),
              build.tables.recipeUsedInConfig.PairIndex().IdCount());
    EXPECT_EQ(loaded.recipeCreatedConfig.RecipeCount(), 5);
    EXPECT_EQ(loaded.recipeCreatedConfig.RecipeData().recipeDic,
              build.tables.recipeCreatedConfig.RecipeData().recipeDic);

    const auto& level = loaded.minigameConfig.Datas().at(1);
    const auto& expectedLevel = build.tables.minigameConfig.Datas().at(1);
    EXPECT_EQ(level.HintStepList, expectedLevel.HintStepList);
    EXPECT_EQ(level.elementIdList, expectedLevel.elementIdList);
    EXPECT_EQ(level.HintElementListString, expectedLevel.HintElementListString);

    const auto& theme = loaded.hotModeLevelConfig.Datas().at(0);
    EXPECT_EQ(theme.RecipeUsedInData,
              build.tables.hotModeLevelConfig.Datas().at(0).RecipeUsedInData);
    EXPECT_EQ(theme.IngameElementList.size(), 4u);
    EXPECT_EQ(theme.ThemeSprite, 108);
    EXPECT_EQ(loaded.hotModeElementConfig.Datas().size(), 4u);
    EXPECT_EQ(loaded.hotModeElementConfig.ElementData().elementDic.at("HAE").name, "Pot");
}

TEST_F(ContentJsonTest, MissingOrBrokenFilesLeaveEmptyTables) {
    ASSERT_TRUE(WriteContentTables(testing::ContentFixture().Build().tables, dir));
    std::filesystem::remove(dir / ContentFiles::CHALLENGE_LEVELS);
    std::ofstream(dir / ContentFiles::ELEMENTS) << "{\"_elementCount\": \"many\"";
    std::ofstream(dir / ContentFiles::HOTCRAFT_LEVELS) << R"({"_datas": [{"Id": "one"}]})";

    ContentTables loaded;
    loaded.minigameConfig.OnSynced({MinigameConfigData{}});  // stale rows must go
    engine::Log::StartCapture();
    EXPECT_FALSE(LoadContentTables(dir, loaded));
    const std::string log = engine::Log::StopCapture();
    EXPECT_NE(log.find("challenge_levels.json is missing"), std::string::npos) << log;
    EXPECT_NE(log.find("elements.json is unreadable"), std::string::npos) << log;
    EXPECT_NE(log.find("hotcraft_levels.json is unreadable"), std::string::npos) << log;
    EXPECT_TRUE(loaded.elementConfig.ElementData().elementDic.empty());
    EXPECT_TRUE(loaded.minigameConfig.Datas().empty());
    EXPECT_TRUE(loaded.hotModeLevelConfig.Datas().empty());
    EXPECT_FALSE(loaded.recipeUsedInConfig.RecipeData().recipeDic.empty());
}

}  // namespace
}  // namespace Varnel
