// Every authored theme played through the hot craft mode itself: from its starting
// elements, dropping piece on piece with the theme's own recipes, each one is won.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/content/recipe_helper.h"
#include "game/modes/hot_mode.h"
#include "game/playfield/hot_mode_manager.h"
#include "game/playfield/playfield_fixture.h"

namespace Varnel {
namespace {

class HotModeRealThemesTest : public testing::PlayfieldFixture {
  protected:
    // Puts the manager's current level back to 0, so the last theme played does not carry over
    // into another test.
    void TearDown() override {
        HotModeManager::I()->SetCurLevel(0);
        PlayfieldFixture::TearDown();
    }

    // One combination that finds an element the session lacks, or false.
    bool CombineSomethingNew(const HotModeLevelConfigData& level, const HotMode& mode) {
        // A copy, so the combination can extend the session's list without disturbing the one
        // being walked.
        const std::vector<std::string> have = mode.SessionData().elementList;
        for (const std::string& a : have) {
            for (const std::string& b : have) {
                // Both loops cover the whole list, so an element is also tried with itself.
                const auto made = RecipeHelper::GetRecipeResult(a, b, level.RecipeUsedInData);
                if (RecipeHelper::IsCombination(made) &&
                    std::find(have.begin(), have.end(), *made) == have.end()) {
                    controller->CombineElement(Spawn(a, {-3.0f, 4.0f}), Spawn(b, {0.0f, 0.0f}));
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(HotModeRealThemesTest, EveryThemeIsWonFromItsStartWithItsOwnRecipes) {
    const HotModeLevelDic& levels = config->HotModeLevelConfigDic();
    ASSERT_GE(levels.size(), 12u) << "the game offers at least twelve themes";
    auto* mode = static_cast<HotMode*>(controller->HotMode());
    ASSERT_NE(mode, nullptr);
    for (const auto& [id, level] : levels) {
        SCOPED_TRACE(level.ThemeName);
        HotModeManager::I()->PlayLevel(id);
        const std::set<std::string> ingame(level.IngameElementList.begin(),
                                           level.IngameElementList.end());
        // Each pass adds an element the session lacked, so the loop ends with a win or when no
        // pair gives anything new. A theme that gets stuck is still Playing and fails the check
        // after the loop.
        while (mode->SessionData().state == HotSessionData::EState::Playing &&
               CombineSomethingNew(level, *mode)) {
            // The newest find is at the back of the list, and it must be one the theme asks for,
            // since a stray element would also add to the size that counts towards the win.
            ASSERT_TRUE(ingame.contains(mode->SessionData().elementList.back()))
                << "found " << mode->SessionData().elementList.back()
                << ", which the level does not ask for";
        }
        EXPECT_EQ(mode->SessionData().state, HotSessionData::EState::Win);
        EXPECT_EQ(mode->SessionData().elementList.size(), level.IngameElementList.size());
        for (const std::string& element : level.IngameElementList) {
            // The lookup runs while this theme is current, so each element it asks for must have
            // an entry in the table then in use.
            ASSERT_NE(manager->GetElementInfo(element), nullptr) << element;
        }
        Frame();
    }
}

}  // namespace
}  // namespace Varnel
