// The "more to find" counts: by hand on a tiny table, against a full recount on the game's
// own catalogue as a player unlocks their way through it, and kept in step with the
// player record by the tracker.

#include "game/progress/uses_left.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/paths.h"
#include "engine/ui/text.h"
#include "game/content/all_config.h"
#include "game/content/recipe_helper.h"
#include "game/progress/user_data.h"
#include "game/progress/uses_left_tracker.h"
#include "game/ui/element/uses_left_text.h"
#include "support/generated_content.h"

namespace Varnel {
namespace {

// Water+Fire=Steam, Water+Earth=Mud, Fire+Earth=Lava, Steam+Steam=Cloud.
RecipeDic TinyUsedIn() {
    // The table maps an ingredient to its recipes, written as first, second and result with
    // semicolons between recipes. A recipe stands under both of its ingredients, so B with C
    // appears at B and at C, while S with itself is entered once.
    RecipeDic usedIn;
    usedIn.insert_or_assign("B", "B,C,S;B,D,M");
    usedIn.insert_or_assign("C", "B,C,S;C,D,L");
    usedIn.insert_or_assign("D", "B,D,M;C,D,L");
    usedIn.insert_or_assign("S", "S,S,K");
    return usedIn;
}

// Starts with B, C and D unlocked and feeds in one unlock per row. S is still locked at the start
// yet already has a count, because a count depends on which results are unlocked, not on the
// ingredient.
TEST(UsesLeftTest, EachUnlockStopsTheRecipesThatMakeIt) {
    const RecipePairIndex index(TinyUsedIn());
    UsesLeft counts(index, {"B", "C", "D"});
    struct Step {
        const char* unlock;
        int water, fire, earth, steam;
    };
    // A row gives the counts expected after its unlock. At the start B can still make S and M, so
    // 2; unlocking S takes one from both B and C, which make it, and leaves D at 2 for M and L. S
    // keeps its 1 until K is unlocked.
    const Step steps[] = {
        {"", 2, 2, 2, 1},  {"S", 1, 1, 2, 1},
        {"M", 0, 1, 1, 1}, {"M", 0, 1, 1, 1},  // a repeat changes nothing
        {"Q", 0, 1, 1, 1},                     // nor does an unknown id
        {"K", 0, 1, 1, 0}, {"L", 0, 0, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.unlock);
        counts.Unlock(step.unlock);
        EXPECT_EQ(counts.CountFor("B"), step.water);
        EXPECT_EQ(counts.CountFor("C"), step.fire);
        EXPECT_EQ(counts.CountFor("D"), step.earth);
        EXPECT_EQ(counts.CountFor("S"), step.steam);
    }
    EXPECT_TRUE(counts.IsFinished("B"));
    EXPECT_EQ(counts.CountFor("nothing uses this"), 0);
    EXPECT_EQ(UsesLeft().CountFor("B"), 0) << "a counter without a table knows nothing";
}

TEST(UsesLeftTest, TheTextsSayHowManyOrShowTheCheckMark) {
    EXPECT_EQ(UsesLeftText::MoreToFind(2), "2 more to find");
    EXPECT_EQ(UsesLeftText::Count(2), "2");
    EXPECT_NE(UsesLeftText::MoreToFind(0).find("<sprite index=3288>"), std::string::npos);
    EXPECT_EQ(UsesLeftText::Count(0), "<sprite index=3288>");
    EXPECT_EQ(UsesLeftText::TriedWith({}), "");
    EXPECT_EQ(UsesLeftText::TriedWith({"Fire", "<b>Earth"}),
              "Tried with, nothing yet: Fire, " + engine::Text::EscapeMarkup("<b>Earth"));
    // Five names are written out and the rest become a number: 7 names leave 7 - 5 = 2.
    EXPECT_EQ(UsesLeftText::TriedWith({"a", "b", "c", "d", "e", "f", "g"}),
              "Tried with, nothing yet: a, b, c, d, e and 2 more");
}

class UsesLeftRealCatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(elemix_testing::GeneratedContentExists());
        ASSERT_TRUE(config->Load(engine::Paths::ContentDir()));
        ASSERT_TRUE(config->Init());
        user->SetData("");
    }

    // What the count must be, straight from the recipe strings.
    int Recount(const std::string& id) const {
        // An id without an entry in the index gets an empty span and so 0. The sum is per pair:
        // one locked result reached with two different partners adds 2.
        const RecipePairIndex& index = config->RecipeUsedInConfig().PairIndex();
        const std::optional<int> at = index.IndexOf(id);
        int left = 0;
        for (const RecipePairIndex::Pair& pair :
             at ? index.CombinationsOf(*at) : std::span<const RecipePairIndex::Pair>{}) {
            left += !user->IsUnlocked(index.IdAt(pair.result));
        }
        return left;
    }
    // One unlock of an element the player can make now, in catalogue order.
    bool UnlockOneMore() {
        const RecipeDic& createdBy = config->RecipeCreatedByConfig().RecipeData().recipeDic;
        for (const auto& entry : createdBy) {
            const std::string& id = entry.first;
            const auto& recipes = entry.second;
            if (user->IsUnlocked(id)) {
                continue;
            }
            // The callback cannot end the walk, so this flag lets only the first recipe with both
            // ingredients unlocked be saved.
            bool made = false;
            RecipeHelper::ForEachRecipeEntry(recipes, [&](const RecipeEntry& e) {
                if (!made && user->IsUnlocked(e.first) && user->IsUnlocked(e.second)) {
                    user->SaveRecipe(id, std::string(e.first), std::string(e.second));
                    made = true;
                }
            });
            // Stopping after one save makes the next call start from the top again, where an
            // element passed over earlier may have become makeable.
            if (made) {
                return true;
            }
        }
        return false;
    }

    // Declared first because the members below are built through it, and members are initialised
    // in declaration order.
    engine::Runtime runtime;
    AllConfig* config = runtime.CreateGameObject("AllConfig")->AddComponent<AllConfig>();
    UserData* user = runtime.CreateGameObject("UserData")->AddComponent<UserData>();
    UsesLeftTracker* tracker =
        runtime.CreateGameObject("UsesLeftTracker")->AddComponent<UsesLeftTracker>();
};

TEST_F(UsesLeftRealCatalogueTest, TheTrackerMatchesAFullRecountAfterEveryFewUnlocks) {
    for (int round = 0; round < 12; ++round) {
        for (int i = 0; i < 25; ++i) {
            ASSERT_TRUE(UnlockOneMore());
        }
        for (const std::string& id : user->UnlockedIds()) {
            ASSERT_EQ(tracker->CountFor(id), Recount(id)) << id << " after round " << round;
        }
    }
    // A record loaded anew (fewer elements) starts the counts over.
    user->SetData("");
    // The test makes no call to tell the tracker about the new record; it has to follow by itself,
    // or its counts would still leave out the results unlocked above.
    for (const std::string& id : user->UnlockedIds()) {
        EXPECT_EQ(tracker->CountFor(id), Recount(id)) << id;
    }
}

}  // namespace
}  // namespace Varnel
