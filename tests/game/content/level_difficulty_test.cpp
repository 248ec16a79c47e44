/*
 * Checks the search for the fewest crafting steps to a target, and the level warnings and report
 * that compare hints with such routes. The route cases run on a small hand-made web of recipes,
 * while the level tests build the fixture content with rows of their own. Route length counts the
 * elements that have to be made, not the times they are used.
 */
#include "game/content/level_difficulty.h"

#include <gtest/gtest.h>

#include "content_fixture.h"
#include "game/content/shortest_route.h"

namespace Varnel {
namespace {

ModelRecipe Recipe(const char* a, const char* b, const char* result) {
    ModelRecipe recipe;
    recipe.first = a;
    recipe.second = b;
    recipe.result = result;
    return recipe;
}

// A small web with a long way and a short way to T, a shared ingredient and a loop.
const std::vector<ModelRecipe> WEB = {
    Recipe("a", "b", "x1"), Recipe("x1", "a", "x2"), Recipe("x2", "b", "x3"),
    Recipe("x3", "a", "T"), Recipe("a", "c", "s"),   Recipe("s", "b", "T2"),
    Recipe("T2", "c", "T"), Recipe("a", "a", "m"),   Recipe("m", "m", "n"),
    Recipe("m", "n", "U"),  Recipe("L1", "a", "L2"), Recipe("L2", "a", "L1"),
    Recipe("L1", "b", "V"),
};

// A route longer than the limit is not found; an empty expected value stands for no route.
struct RouteCase {
    const char* name;
    std::vector<std::string> start;
    const char* target;
    int limit;
    std::optional<int> expected;
};

class ShortestRouteTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(ShortestRouteTest, FindsTheFewestSteps) {
    const RouteCase& c = GetParam();
    EXPECT_EQ(ShortestRouteLength(c.start, c.target, WEB, c.limit), c.expected) << c.name;
}

// From a and b, T takes x1, x2, x3 and T, which is 4 steps; with c it takes s, T2 and T, which is
// 3. U takes m, n and U: counting m again at each use would give 5 instead of 3. A target that is
// already among the starting elements gives no route rather than a length of 0.
INSTANTIATE_TEST_SUITE_P(
    Routes, ShortestRouteTest,
    ::testing::Values(
        RouteCase{"OneStep", {"a", "b"}, "x1", 5, 1},
        // Without c only the long way is open; with it the short one wins.
        RouteCase{"OnlyTheLongWay", {"a", "b"}, "T", 9, 4},
        RouteCase{"TheShortWayWins", {"a", "b", "c"}, "T", 9, 3},
        RouteCase{"ALimitBelowTheShortestFindsNothing", {"a", "b", "c"}, "T", 2, std::nullopt},
        // m serves two recipes but is made once.
        RouteCase{"ASharedIngredientCountsOnce", {"a"}, "U", 9, 3},
        // L1 and L2 only make each other: no order crafts them.
        RouteCase{"ALoopIsNoRoute", {"a", "b"}, "V", 9, std::nullopt},
        RouteCase{"AStartingElementIsNoTarget", {"a", "b"}, "a", 9, std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

// Returns the findings of the build and of the difficulty check together, so a test has to search
// for its own message rather than compare the whole text.
std::string DifficultyWarnings(const std::vector<std::string>& levelRows,
                               const std::vector<std::string>& moreRecipes = {}) {
    testing::ContentFixture fixture;
    fixture.recipes.lines.insert(fixture.recipes.lines.end(), moreRecipes.begin(),
                                 moreRecipes.end());
    fixture.levels.lines.resize(1);
    for (const std::string& row : levelRows) {
        fixture.levels.lines.push_back(row);
    }
    ContentBuild build = fixture.Build();
    EXPECT_FALSE(build.diagnostics.HasErrors());
    CheckLevelDifficulty(build.model, build.diagnostics);
    std::string text;
    for (const ContentDiagnostic& d : build.diagnostics.All()) {
        text += d.ToString() + "\n";
    }
    return text;
}

TEST(LevelDifficultyTest, AHintLongerThanAShortestRouteIsReported) {
    // The extra recipe Water + Air = Cloud reaches Cloud in 1 step, while the hint still goes
    // through Steam and takes 2.
    const std::string text = DifficultyWarnings(
        {"1\tSteam\tWater, Fire\tWater + Fire = Steam",
         "2\tCloud\tWater, Fire, Air\tWater + Fire = Steam; Steam + Air = Cloud"},
        {"Water\tAir\tCloud"});
    EXPECT_NE(text.find("challenge_levels.tsv:3: warning: [2] the hint takes 2 steps to Cloud, a "
                        "shortest route 1; a hint takes the short way"),
              std::string::npos)
        << text;
}

TEST(LevelDifficultyTest, ALevelEasierThanTheOneBeforeIsReported) {
    const std::string text =
        DifficultyWarnings({"1\tCloud\tWater, Fire, Air\tWater + Fire = Steam; Steam + Air = Cloud",
                            "2\tSteam\tWater, Fire\tWater + Fire = Steam"});
    EXPECT_NE(text.find("[2] a shortest route of 1 steps after level 1's 2; later levels need "
                        "more steps"),
              std::string::npos)
        << text;
    // Both hints are already as short as possible, so the drop from 2 steps to 1 must be the
    // finding and not the length of a hint.
    EXPECT_EQ(text.find("the short way"), std::string::npos) << text;
}

TEST(LevelDifficultyTest, TheReportListsHintAndShortestLengths) {
    testing::ContentFixture fixture;
    fixture.recipes.lines.push_back("Water\tAir\tCloud");
    const ContentBuild build = fixture.Build();
    const nlohmann::ordered_json report = LevelDifficultyReport(build.model);
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[1]["target"], "Cloud");
    EXPECT_EQ(report[1]["hintSteps"], 2);
    EXPECT_EQ(report[1]["shortestSteps"], 1);
    // Water, Fire, Air: of the six pairs, Water+Fire and Water+Air make something.
    EXPECT_DOUBLE_EQ(report[1]["pairOdds"].get<double>(), 0.333);
}

}  // namespace
}  // namespace Varnel
