// The recipe picked for every element of a family tree: the shortest way from the start,
// the player's own recipe where it leads back to the start, never a cycle; and on the
// game's own catalogue, every element reached in as few rounds as a plain recount says.

#include "game/progress/family_tree_plan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/paths.h"
#include "game/content/content_json.h"
#include "game/content/content_tables.h"
#include "game/progress/family_tree_fixture.h"
#include "support/generated_content.h"

namespace Varnel {
namespace {

class FamilyTreePlanTest : public ::testing::Test, protected testing::FamilyTreeFixture {
  protected:
    // The ingredients chosen for `id`, as ids ("" for none).
    std::pair<std::string, std::string> Made(const FamilyTreePlan& plan, const char* id) const {
        const FamilyTreePlan::Choice& choice = plan.ChoiceOf(At(id));
        if (choice.first < 0) {
            return {};
        }
        return {IdOf(choice.first), IdOf(choice.second)};
    }

    // Walks the chosen recipes down from every element: each chain must end (at a
    // starting element or an unreachable one) within as many steps as there are elements.
    static void ExpectNoCycle(const FamilyTreePlan& plan) {
        for (int element = 0; element < plan.ElementCount(); ++element) {
            const FamilyTreePlan::Choice& choice = plan.ChoiceOf(element);
            if (choice.first >= 0) {
                EXPECT_LT(plan.ChoiceOf(choice.first).depth, choice.depth);
                EXPECT_LT(plan.ChoiceOf(choice.second).depth, choice.depth);
                EXPECT_GE(plan.ChoiceOf(choice.first).depth, 0);
                EXPECT_GE(plan.ChoiceOf(choice.second).depth, 0);
            }
        }
    }
};

TEST_F(FamilyTreePlanTest, TheCatalogueGivesTheShortestWayAndNeverALoop) {
    const FamilyTreePlan plan = Plan();
    struct Expected {
        const char* id;
        int depth;
        const char* first;
        const char* second;
    };
    const Expected table[] = {
        {"B", 0, "", ""},   {"S", 1, "B", "C"},  // the first of two equal recipes
        {"M", 1, "B", "D"}, {"X", 2, "S", "M"}, {"Z", 2, "E", "S"},  // not Y+B: Y needs Z
        {"Y", 3, "X", "Z"}, {"Q", 4, "X", "Y"},
    };
    for (const Expected& row : table) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(plan.ChoiceOf(At(row.id)).depth, row.depth);
        const auto [first, second] = Made(plan, row.id);
        // Ingredients come smaller index first; compare them as a pair either way round.
        EXPECT_TRUE((first == row.first && second == row.second) ||
                    (first == row.second && second == row.first))
            << first << " + " << second;
        EXPECT_FALSE(plan.ChoiceOf(At(row.id)).found);
    }
    EXPECT_TRUE(plan.IsStarting(At("E")));
    EXPECT_FALSE(plan.IsMade(At("E")));
    ExpectNoCycle(plan);
}

TEST_F(FamilyTreePlanTest, WhatNothingReachesStaysOutOfTheTree) {
    const FamilyTreePlan plan = Plan();
    for (const char* id : {"U", "W"}) {
        EXPECT_EQ(plan.ChoiceOf(At(id)).depth, -1) << id;
        EXPECT_FALSE(plan.IsMade(At(id))) << id;
    }
    EXPECT_EQ(plan.ChoiceOf(-1).depth, -1);
    EXPECT_EQ(plan.ChoiceOf(plan.ElementCount()).depth, -1);
    EXPECT_EQ(FamilyTreePlan(catalogue, {}, {}).ChoiceOf(At("S")).depth, -1)
        << "without starting elements nothing is reached";
}

TEST_F(FamilyTreePlanTest, ThePlayersOwnRecipeWinsWhereverItLeadsBackToTheStart) {
    struct Case {
        const char* what;
        std::vector<FoundRecipe> found;
        const char* id;
        bool usesFound;
        const char* first;
    };
    const Case cases[] = {
        {"a second recipe the player used", {{"S", "E", "D"}}, "S", true, "D"},
        // Y+B needs Z itself; the player's record cannot have it so, but a save can say so.
        {"a recipe that needs its own result", {{"Z", "Y", "B"}}, "Z", false, "E"},
        {"a recipe the catalogue does not hold", {{"S", "B", "E"}}, "S", false, "B"},
        {"an unknown id", {{"S", "B", "nope"}}, "S", false, "B"},
        // S from X needs S; the plan keeps the player's X and gives S the catalogue's way.
        {"a loop through two found recipes", {{"S", "X", "B"}, {"X", "S", "M"}}, "S", false, "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FamilyTreePlan plan = Plan(c.found);
        EXPECT_EQ(plan.ChoiceOf(At(c.id)).found, c.usesFound);
        const auto [first, second] = Made(plan, c.id);
        EXPECT_TRUE(first == c.first || second == c.first) << first << " + " << second;
        ExpectNoCycle(plan);
    }
    const FamilyTreePlan looped = Plan(cases[4].found);
    EXPECT_TRUE(looped.ChoiceOf(At("X")).found);
}

// The player's recipe reads in the order they made it, as the element popup shows it.
TEST_F(FamilyTreePlanTest, ThePlayersOwnRecipeKeepsTheOrderTheyGaveIt) {
    struct Case {
        FoundRecipe found;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {{"S", "D", "E"}, "D", "E"},
        {{"S", "E", "D"}, "E", "D"},
        {{"M", "D", "B"}, "D", "B"},
        {{"M", "B", "D"}, "B", "D"},
    };
    for (const Case& c : cases) {
        const FamilyTreePlan plan = Plan({c.found});
        const FamilyTreePlan::Choice& choice = plan.ChoiceOf(At(c.found.result.data()));
        ASSERT_TRUE(choice.found) << c.found.result;
        EXPECT_EQ(IdOf(choice.first), c.first) << c.found.result;
        EXPECT_EQ(IdOf(choice.second), c.second) << c.found.result;
    }
}

TEST_F(FamilyTreePlanTest, AFoundRecipeMayGoDeeperThanTheShortestWay) {
    // Mud could come in one step; the player's way needs Z (two steps) first.
    const FamilyTreePlan plan = Plan({{"M", "Z", "C"}});
    EXPECT_TRUE(plan.ChoiceOf(At("M")).found);
    EXPECT_EQ(plan.ChoiceOf(At("M")).depth, 3);
    EXPECT_EQ(plan.ChoiceOf(At("X")).depth, 4);
    EXPECT_EQ(plan.ChoiceOf(At("Q")).depth, 6);
    EXPECT_EQ(Plan().ChoiceOf(At("Q")).depth, 4);
}

// A plain recount of the fewest crafting rounds, recipe by recipe until nothing changes.
std::vector<int> RoundsByRelaxation(const RecipePairIndex& index) {
    std::vector<int> rounds(static_cast<size_t>(index.IdCount()), -1);
    for (const std::string& id : Define::TIER_1_ELEMENTS) {
        rounds[static_cast<size_t>(*index.IndexOf(id))] = 0;
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (int element = 0; element < index.IdCount(); ++element) {
            for (const RecipePairIndex::Pair& pair : index.CombinationsOf(element)) {
                const int a = rounds[static_cast<size_t>(element)];
                const int b = rounds[static_cast<size_t>(pair.partner)];
                int& r = rounds[static_cast<size_t>(pair.result)];
                if (a >= 0 && b >= 0 && (r < 0 || std::max(a, b) + 1 < r)) {
                    r = std::max(a, b) + 1;
                    changed = true;
                }
            }
        }
    }
    return rounds;
}

TEST(FamilyTreePlanRealCatalogueTest, EveryElementIsReachedInTheFewestRounds) {
    ASSERT_TRUE(elemix_testing::GeneratedContentExists());
    ContentTables tables;
    ASSERT_TRUE(LoadContentTables(engine::Paths::ContentDir(), tables));
    const RecipePairIndex& index = tables.recipeUsedInConfig.PairIndex();
    ASSERT_GT(index.IdCount(), 1000);
    const FamilyTreePlan plan(FamilyTreeCatalogue(index), Define::TIER_1_ELEMENTS, {});
    const std::vector<int> rounds = RoundsByRelaxation(index);
    for (int element = 0; element < index.IdCount(); ++element) {
        ASSERT_GE(plan.ChoiceOf(element).depth, 0) << index.IdAt(element) << " is reached";
        ASSERT_EQ(plan.ChoiceOf(element).depth, rounds[static_cast<size_t>(element)])
            << index.IdAt(element);
    }
}

}  // namespace
}  // namespace Varnel
