// The records on the game's own generated catalogue, when the build has made it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/paths.h"
#include "framework/save/record_json.h"
#include "game/content/all_config.h"
#include "game/content/define.h"
#include "game/progress/progression_manager.h"
#include "game/progress/user_data.h"
#include "support/generated_content.h"

namespace Varnel {
namespace {

TEST(RealCatalogue, ANewPlayerStartsWithTheFourStartingElements) {
    const std::filesystem::path dir = engine::Paths::ContentDir();
    ASSERT_TRUE(elemix_testing::GeneratedContentExists());
    engine::Runtime runtime;
    auto* config = runtime.CreateGameObject("AllConfig")->AddComponent<AllConfig>();
    // The catalogue is loaded and initialised before the player record gets its data, since the
    // starting elements are checked against the catalogue's names.
    ASSERT_TRUE(config->Load(dir));
    ASSERT_TRUE(config->Init());
    auto* user = runtime.CreateGameObject("UserData")->AddComponent<UserData>();
    user->SetData("");

    ASSERT_EQ(user->UnlockedIds(), Define::TIER_1_ELEMENTS);
    const ElementDic& catalogue = config->ElementConfig().ElementData().elementDic;
    // Counted from the catalogue instead of assumed to be four, so the check follows the authored
    // tiers. Band 0 covers tiers 1 to 20, and each true comparison adds 1.
    int startingInFirstBand = 0;
    for (const std::string& id : Define::TIER_1_ELEMENTS) {
        EXPECT_EQ(user->ElementsUnlocked().at(id).name, catalogue.at(id).name) << id;
        startingInFirstBand += catalogue.at(id).tier >= 1 && catalogue.at(id).tier <= 20;
    }
    EXPECT_EQ(user->TierUnlockProgressDic().at(0), startingInFirstBand);
    EXPECT_EQ(user->Score(), 0);

    ProgressionManager& progression = *ProgressionManager::I();
    EXPECT_EQ(progression.GetTotalElementCount(), config->ElementConfig().ElementCount());
    EXPECT_GT(progression.GetTotalElementCount(), 20);
    // With fractions cut, four elements read as 1 percent only when the catalogue counts more than
    // 200: 4 of 200 would already give 2.
    EXPECT_EQ(progression.GetUnlockPercentage(), 1.0f);

    // The saved record reloads to the same text with the real names.
    UserData reloaded;
    // Both sides go through the same serialiser, so any member lost or altered on loading shows up
    // as a difference in the text.
    reloaded.SetData(Korvane::ToSaveText(user->GetData()));
    EXPECT_EQ(Korvane::ToSaveText(reloaded.GetData()), Korvane::ToSaveText(user->GetData()));
}

// A player who had found every element of the first shipped catalogue keeps them all: the
// catalogue only ever adds ids.
TEST(RealCatalogue, APlayerOfTheFirstCatalogueKeepsEveryElement) {
    ASSERT_TRUE(elemix_testing::GeneratedContentExists());
    // The path is built from the source folder, so the list is found whatever the working
    // directory is.
    std::ifstream file(std::filesystem::path(ELEMIX_SOURCE_DIR) / "tests" / "game" / "progress" /
                       "fixtures" / "ids_of_the_first_catalogue.txt");
    std::vector<std::string> oldIds;
    for (std::string id; std::getline(file, id);) {
        if (!id.empty()) {
            oldIds.push_back(id);
        }
    }
    // Also catches a list that could not be opened: it would give no ids, and the loops below
    // would then pass without checking anything.
    ASSERT_EQ(oldIds.size(), 897u);
    engine::Runtime runtime;
    auto* config = runtime.CreateGameObject("AllConfig")->AddComponent<AllConfig>();
    ASSERT_TRUE(config->Load(engine::Paths::ContentDir()));
    ASSERT_TRUE(config->Init());
    auto* user = runtime.CreateGameObject("UserData")->AddComponent<UserData>();
    user->SetData("");
    for (const std::string& id : oldIds) {
        // Checked before unlocking, so an id dropped from the catalogue stops the test with its
        // name.
        ASSERT_TRUE(config->ElementConfig().ElementData().elementDic.contains(id)) << id;
        user->UnlockNewElement(id, false);
    }
    UserData reloaded;
    ASSERT_TRUE(reloaded.SetData(Korvane::ToSaveText(user->GetData())));
    // The new player already holds the starting elements, so equal sizes also show that the old
    // list includes them and has no repeated id. Any extra element would push the count above 897,
    // and a repeat would leave it below.
    EXPECT_EQ(reloaded.ElementsUnlocked().size(), oldIds.size());
    for (const std::string& id : oldIds) {
        EXPECT_TRUE(reloaded.IsUnlocked(id)) << id;
    }
}

}  // namespace
}  // namespace Varnel
