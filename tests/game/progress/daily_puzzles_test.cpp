// The daily element: routes and par on a small catalogue, the pool and the draw of a
// whole year on the game's own catalogue, and the all-ages filter.

#include "game/progress/daily_puzzles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/paths.h"
#include "family_tree_fixture.h"
#include "game/content/all_ages_policy.h"
#include "game/content/all_config.h"
#include "game/content/crafting_closure.h"
#include "game/content/define.h"
#include "game/content/recipe_helper.h"
#include "game/content/shortest_route.h"
#include "game/progress/daily_route.h"
#include "game/progress/family_tree_layout.h"
#include "support/generated_content.h"

namespace Varnel::testing {
namespace {

class DailyRouteTest : public ::testing::Test, protected FamilyTreeFixture {};

// Plays a route by hand with the string lookups: every step combines two elements
// already made into what the table says, and the last step makes the target.
::testing::AssertionResult RoutePlays(const std::vector<RouteStep>& steps,
                                      const RecipePairIndex& index, const RecipeDic& usedIn,
                                      const std::string& target) {
    // The starting elements count as made from the outset, so a route that makes one of them again
    // fails as made twice.
    std::set<std::string> made(Define::TIER_1_ELEMENTS.begin(), Define::TIER_1_ELEMENTS.end());
    for (const RouteStep& step : steps) {
        const std::string& first = index.IdAt(step.first);
        const std::string& second = index.IdAt(step.second);
        // Checked before the lookup, so a route with the right steps in the wrong order fails
        // here, although each pair would combine.
        if (!made.contains(first) || !made.contains(second)) {
            return ::testing::AssertionFailure() << first << "+" << second << " before both exist";
        }
        const std::optional<std::string> result =
            RecipeHelper::GetRecipeResult(first, second, usedIn);
        // An empty result equals no string, so a pair that does not combine is caught here too,
        // and the result surely has a value when it is read below.
        if (result != index.IdAt(step.result)) {
            return ::testing::AssertionFailure()
                   << first << "+" << second << " does not make " << index.IdAt(step.result);
        }
        if (!made.insert(*result).second) {
            return ::testing::AssertionFailure() << *result << " made twice";
        }
    }
    // This asks only whether the target is among the things made, so a starting element passes
    // with an empty route. Steps after the target would pass as well, which is why the callers
    // compare the length too.
    if (!made.contains(target)) {
        return ::testing::AssertionFailure() << "the route never makes " << target;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(DailyRouteTest, ARouteMakesEachElementOnceIngredientsFirst) {
    const RouteFinder routes(catalogue, Define::TIER_1_ELEMENTS);
    const RecipeDic usedIn = UsedIn(TinyRecipes());
    // A shared ingredient (S under X and Z) is made once.
    const std::map<std::string, int> lengths = {{"B", 0}, {"S", 1}, {"M", 1}, {"Z", 2},
                                                {"X", 3}, {"Y", 5}, {"Q", 6}};
    // Y shows the sharing: X takes S, M and X, and Z takes S and Z. Added up with Y itself that
    // would be 6, but S is made once, so the route has 5 steps.
    for (const auto& [id, length] : lengths) {
        SCOPED_TRACE(id);
        // B is a starting element, so its route exists and has no steps. That is a different
        // answer from the empty optional that an element out of reach gives.
        const auto route = routes.RouteTo(At(id.c_str()));
        ASSERT_TRUE(route.has_value());
        EXPECT_EQ(static_cast<int>(route->size()), length);
        EXPECT_TRUE(RoutePlays(*route, index, usedIn, id));
    }
    EXPECT_FALSE(routes.RouteTo(At("W")).has_value()) << "out of reach";
    EXPECT_FALSE(routes.RouteTo(-1).has_value());
}

// T is three rounds away through seven recipes (p1 = q1+q2, p2 = q3+q4), or four rounds
// away through five that share a chain (X and Y both from c2): the family tree takes the
// first, the route the second.
TEST(DailyRoute, PrefersFewerCombinationsToFewerRounds) {
    // The shared chain decides the case. Counted apart, X needs c1, c2, X and Y needs c1, c2, Y,
    // which with T makes 7, a tie with the other way. Counted once, the chain leaves c1, c2, X, Y
    // and T, which is 5.
    const std::vector<TinyRecipe> recipes = {
        {"B", "B", "q1"},   {"C", "C", "q2"},   {"D", "D", "q3"},  {"E", "E", "q4"},
        {"q1", "q2", "p1"}, {"q3", "q4", "p2"}, {"p1", "p2", "T"}, {"B", "C", "c1"},
        {"c1", "D", "c2"},  {"c2", "E", "X"},   {"c2", "B", "Y"},  {"X", "Y", "T"}};
    const RecipeDic usedIn = UsedIn(recipes);
    const RecipePairIndex index(usedIn);
    const FamilyTreeCatalogue catalogue(index);
    const int target = *index.IndexOf("T");
    const FamilyTreePlan plan(catalogue, Define::TIER_1_ELEMENTS, {});
    // Pins the longer answer of the family tree, so the 5 below shows that the two searches really
    // choose differently on the same recipes.
    EXPECT_EQ(LayOutFamilyTree(plan, target).recipeCount, 7);
    const auto route = RouteFinder(catalogue, Define::TIER_1_ELEMENTS).RouteTo(target);
    ASSERT_TRUE(route.has_value());
    EXPECT_EQ(route->size(), 5u);
    EXPECT_TRUE(RoutePlays(*route, index, usedIn, "T"));
}

TEST_F(DailyRouteTest, TheNextStepStartsFromWhatIsOnTheField) {
    struct Case {
        std::vector<std::string> field;
        const char* target;
        std::optional<HintPair> next;
    };
    const std::vector<std::string> basics = Define::TIER_1_ELEMENTS;
    // Copies the basics before adding to them, so the rows do not affect each other.
    auto with = [&basics](std::vector<std::string> more) {
        std::vector<std::string> field = basics;
        field.insert(field.end(), more.begin(), more.end());
        return field;
    };
    // The first five rows walk one route to its end: each adds the result of the row before to the
    // field, giving S, M, X, Z and then Y. An empty answer stands for nothing left to do as well
    // as for nothing that can be done.
    const Case cases[] = {
        {basics, "Y", HintPair{"B", "C", "S"}},
        {with({"S"}), "Y", HintPair{"B", "D", "M"}},
        {with({"S", "M"}), "Y", HintPair{"S", "M", "X"}},
        {with({"S", "M", "X"}), "Y", HintPair{"S", "E", "Z"}},
        {with({"S", "M", "X", "Z"}), "Y", HintPair{"X", "Z", "Y"}},
        {with({"Y"}), "Y", std::nullopt},            // made already
        {basics, "W", std::nullopt},                 // out of reach
        {basics, "no such id", std::nullopt},        // not in the catalogue
        {{"S", "E"}, "Z", HintPair{"S", "E", "Z"}},  // a field without all the basics
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target + std::string(" from ") + std::to_string(c.field.size()));
        EXPECT_EQ(NextStepTowards(catalogue, c.field, c.target), c.next);
    }
}

// --- the game's own catalogue --------------------------------------------------------

class DailyOnTheCatalogue : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so no test works on a catalogue that
    // did not load. Init comes after Load.
    void SetUp() override {
        ASSERT_TRUE(elemix_testing::GeneratedContentExists());
        ASSERT_TRUE(config->Load());
        ASSERT_TRUE(config->Init());
    }
    const ElementDic& Elements() const { return config->ElementConfig().ElementData().elementDic; }
    // Builds the puzzles anew on each call, so a test calls it once and keeps the result.
    DailyPuzzles Puzzles() const { return DailyPuzzles(Elements(), Index(), policy); }
    const RecipePairIndex& Index() const { return config->RecipeUsedInConfig().PairIndex(); }

    // The order of these members matters: config is created from runtime in its own initializer,
    // and members are initialized in the order they are declared. All of them are ready before
    // SetUp runs, but config is filled only there.
    engine::Runtime runtime;
    AllConfig* config = runtime.CreateGameObject("AllConfig")->AddComponent<AllConfig>();
    AllAgesPolicy policy = LoadAllAgesPolicy(engine::Paths::ContentDir());
};

TEST_F(DailyOnTheCatalogue, EveryPoolElementIsFitAndReachedByARouteThatPlays) {
    ASSERT_FALSE(policy.Empty()) << "the all-ages policy is part of the content";
    const DailyPuzzles puzzles = Puzzles();
    // A run of NO_REPEAT_DAYS days without a repeat needs at least that many different elements to
    // draw from.
    ASSERT_GE(puzzles.Pool().size(), static_cast<size_t>(DailyPuzzles::NO_REPEAT_DAYS));
    // The finder and the plan serve the whole pool, so they are built once, outside the loop.
    const RouteFinder routes(puzzles.Catalogue(), Define::TIER_1_ELEMENTS);
    const FamilyTreePlan plan(puzzles.Catalogue(), Define::TIER_1_ELEMENTS, {});
    const RecipeDic& usedIn = config->RecipeUsedInConfig().RecipeData().recipeDic;
    // The round each element is first made in: no route can be shorter.
    std::vector<ModelRecipe> recipes;
    for (const auto& [key, entries] : usedIn) {
        RecipeHelper::ForEachRecipeEntry(entries, [&recipes](const RecipeEntry& entry) {
            recipes.push_back({.first = std::string(entry.first),
                               .second = std::string(entry.second),
                               .result = std::string(entry.result)});
        });
    }
    // An element first made in round n needs an ingredient from round n - 1, and so on down, which
    // is a chain of n different combinations. T in the recipes further up comes in round 3, and
    // even its shortest route has 5 steps.
    const CraftingRounds rounds = CraftFrom(Define::TIER_1_ELEMENTS, recipes);
    std::set<std::string> seen;
    for (const DailyCandidate& puzzle : puzzles.Pool()) {
        SCOPED_TRACE(puzzle.targetId);
        EXPECT_TRUE(seen.insert(puzzle.targetId).second) << "twice in the pool";
        ASSERT_TRUE(Elements().contains(puzzle.targetId));
        EXPECT_TRUE(policy.IsFitForSpotlight(Elements().at(puzzle.targetId).name));
        // A starting element needs no combinations, so it would make no puzzle.
        EXPECT_EQ(std::count(Define::TIER_1_ELEMENTS.begin(), Define::TIER_1_ELEMENTS.end(),
                             puzzle.targetId),
                  0);
        const int target = *Index().IndexOf(puzzle.targetId);
        const auto route = routes.RouteTo(target);
        ASSERT_TRUE(route.has_value());
        EXPECT_TRUE(RoutePlays(*route, Index(), usedIn, puzzle.targetId));
        // The length stored with the candidate must be that of the route found afresh here, which
        // has just been played through.
        EXPECT_EQ(static_cast<int>(route->size()), puzzle.routeLength);
        // The family tree is itself one way to make the target, so its recipe count is an upper
        // limit for the route, as with the 5 against 7 of T. The round checked at the end of the
        // loop is the lower limit.
        EXPECT_LE(puzzle.routeLength, LayOutFamilyTree(plan, target).recipeCount);
        EXPECT_GE(puzzle.routeLength, DailyPuzzles::MIN_STEPS);
        EXPECT_LE(puzzle.routeLength, DailyPuzzles::MAX_STEPS);
        ASSERT_TRUE(rounds.contains(puzzle.targetId));
        EXPECT_GE(puzzle.routeLength, rounds.at(puzzle.targetId).round);
    }
}

TEST_F(DailyOnTheCatalogue, AYearOfDatesNeverRepeatsAndTheDrawIsStableAcrossLoads) {
    const DailyPuzzles puzzles = Puzzles();
    std::set<std::string> pool;
    for (const DailyCandidate& puzzle : puzzles.Pool()) {
        pool.insert(puzzle.targetId);
    }
    // From a few starts, month and year ends and a leap day among them.
    for (const char* start : {"2027-01-01", "2027-12-20", "2028-02-27", "2031-06-15"}) {
        SCOPED_TRACE(start);
        // Days are walked as numbers, so adding one steps over month ends and leap days without
        // any date arithmetic here.
        const int first = DayNumber(*ParseDate(start));
        // Started afresh for each start date: an element may come back in another window, but not
        // twice within the same NO_REPEAT_DAYS days.
        std::map<std::string, std::string> dayOf;
        for (int day = first; day < first + DailyPuzzles::NO_REPEAT_DAYS; ++day) {
            const DailyCandidate* puzzle = puzzles.DrawOn(DateOfDay(day));
            ASSERT_NE(puzzle, nullptr);
            EXPECT_TRUE(pool.contains(puzzle->targetId));
            // emplace leaves an entry that is already there untouched, so on a repeat the message
            // can name the earlier date beside the present one.
            const auto [where, fresh] = dayOf.emplace(puzzle->targetId, DateText(DateOfDay(day)));
            EXPECT_TRUE(fresh) << puzzle->targetId << " on " << where->second << " and "
                               << DateText(DateOfDay(day));
        }
    }
    // A second load of the catalogue (a new run) draws the same day by day.
    engine::Runtime again;
    // The first catalogue stays loaded in the fixture's runtime, because the draws of both are
    // compared below.
    auto* reloaded = again.CreateGameObject("AllConfig")->AddComponent<AllConfig>();
    ASSERT_TRUE(reloaded->Load());
    ASSERT_TRUE(reloaded->Init());
    const DailyPuzzles second(reloaded->ElementConfig().ElementData().elementDic,
                              reloaded->RecipeUsedInConfig().PairIndex(),
                              LoadAllAgesPolicy(engine::Paths::ContentDir()));
    const int first = DayNumber(*ParseDate("2027-01-01"));
    for (int day = first; day < first + DailyPuzzles::NO_REPEAT_DAYS; ++day) {
        // ASSERT stops at the first day that differs, where EXPECT would report the rest of the
        // year as well.
        ASSERT_NE(second.DrawOn(DateOfDay(day)), nullptr);
        // The candidates are compared by value, as each set of puzzles has its own. The days are
        // those of the first start above, where the first set was already shown to give a draw for
        // each day.
        ASSERT_EQ(*second.DrawOn(DateOfDay(day)), *puzzles.DrawOn(DateOfDay(day))) << day;
    }
}

// The par of a year of days: the fewest combinations, recounted from the recipe strings
// themselves, never more than a route that plays and in the pool's range.
TEST_F(DailyOnTheCatalogue, TheParOfEveryDayOfAYearIsTheFewestCombinations) {
    const DailyPuzzles puzzles = Puzzles();
    // The recipes are collected as plain strings, so the recount does not go through the pair
    // index that the puzzles were built on.
    std::vector<ModelRecipe> recipes;
    for (const auto& [key, entries] : config->RecipeUsedInConfig().RecipeData().recipeDic) {
        RecipeHelper::ForEachRecipeEntry(entries, [&recipes](const RecipeEntry& entry) {
            recipes.push_back({.first = std::string(entry.first),
                               .second = std::string(entry.second),
                               .result = std::string(entry.result)});
        });
    }
    const int first = DayNumber(*ParseDate("2027-01-01"));
    for (int day = first; day < first + DailyPuzzles::NO_REPEAT_DAYS; ++day) {
        const std::optional<DailyPuzzle> puzzle = puzzles.For(DateOfDay(day));
        ASSERT_TRUE(puzzle.has_value());
        SCOPED_TRACE(puzzle->targetId);
        // The par has to equal the recount exactly, while the route length of the draw is only an
        // upper limit for it: a route that plays need not be the shortest.
        EXPECT_EQ(puzzle->par, ShortestRouteLength(Define::TIER_1_ELEMENTS, puzzle->targetId,
                                                   recipes, DailyPuzzles::MAX_STEPS));
        EXPECT_LE(puzzle->par, puzzles.DrawOn(DateOfDay(day))->routeLength);
        // The upper end needs no check of its own: the par is at most the route length, and the
        // pool test holds that to MAX_STEPS.
        EXPECT_GE(puzzle->par, DailyPuzzles::MIN_STEPS);
    }
}

TEST(CalendarDate, ReadsOnlyRealDaysAndCountsAcrossMonthEnds) {
    // February 29 is real in 2028 but not in 2027. Month and day need two digits, nothing may
    // follow them, and a day before 1970 is refused.
    const std::pair<const char*, bool> texts[] = {
        {"2027-01-03", true},  {"2028-02-29", true},  {"2027-02-29", false},
        {"2027-13-01", false}, {"2027-1-3", false},   {"2027-01-03 ", false},
        {"1969-12-31", false}, {"abcd-ef-gh", false}, {"", false}};
    for (const auto& [text, valid] : texts) {
        EXPECT_EQ(ParseDate(text).has_value(), valid) << text;
        // Only a valid text is turned back, since an empty optional must not be read. The round
        // trip shows that no part of the date was changed on the way.
        if (valid) {
            EXPECT_EQ(DateText(*ParseDate(text)), text);
        }
    }
    // 2027 is no leap year, so March 1 is the day right after February 28.
    EXPECT_EQ(DayNumber(*ParseDate("2027-03-01")) - DayNumber(*ParseDate("2027-02-28")), 1);
    EXPECT_EQ(DayNumber(*ParseDate("2028-01-01")) - DayNumber(*ParseDate("2027-12-31")), 1);
    // DateOfDay has to undo DayNumber, which the walks through the year above depend on.
    EXPECT_EQ(DateText(DateOfDay(DayNumber(*ParseDate("2030-07-14")))), "2030-07-14");
}

}  // namespace
}  // namespace Varnel::testing
