// The player's progress views on the game's own catalogue: the "more to find" update each
// unlock costs (every element unlocked in turn, from the four starting ones), and the
// family tree of the deepest element: choosing a recipe for every element, and laying the
// tree's lines out.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/paths.h"
#include "game/content/content_json.h"
#include "game/content/content_tables.h"
#include "game/content/define.h"
#include "game/progress/daily_puzzles.h"
#include "game/progress/family_tree_catalogue.h"
#include "game/progress/family_tree_layout.h"
#include "game/progress/family_tree_plan.h"
#include "game/progress/uses_left.h"

namespace {

using namespace Varnel;

const ContentTables& Tables() {
    static const ContentTables tables = [] {
        ContentTables loaded;
        LoadContentTables(engine::Paths::ContentDir(), loaded);
        return loaded;
    }();
    return tables;
}

std::vector<std::string_view> Starting() {
    return {Define::TIER_1_ELEMENTS.begin(), Define::TIER_1_ELEMENTS.end()};
}

// One unlock, with the count of the new element read back as the popup would.
void BM_UsesLeftUnlock(benchmark::State& state) {
    const RecipePairIndex& index = Tables().recipeUsedInConfig.PairIndex();
    if (index.IdCount() == 0) {
        state.SkipWithError("no generated catalogue");
        return;
    }
    UsesLeft counts(index, Starting());
    int next = 0;
    for (auto _ : state) {
        if (next == index.IdCount()) {
            state.PauseTiming();
            counts = UsesLeft(index, Starting());
            next = 0;
            state.ResumeTiming();
        }
        const std::string& id = index.IdAt(next++);
        counts.Unlock(id);
        benchmark::DoNotOptimize(counts.CountFor(id));
    }
}
BENCHMARK(BM_UsesLeftUnlock)->Unit(benchmark::kMicrosecond);

// Building the counts for a player who holds nothing yet: once per start.
void BM_UsesLeftBuild(benchmark::State& state) {
    const RecipePairIndex& index = Tables().recipeUsedInConfig.PairIndex();
    for (auto _ : state) {
        UsesLeft counts(index, Starting());
        benchmark::DoNotOptimize(counts.CountFor("B"));
    }
}
BENCHMARK(BM_UsesLeftBuild)->Unit(benchmark::kMicrosecond);

// The deepest element of the catalogue's own shortest ways.
int DeepestElement(const FamilyTreePlan& plan) {
    int deepest = 0;
    for (int element = 1; element < plan.ElementCount(); ++element) {
        if (plan.ChoiceOf(element).depth > plan.ChoiceOf(deepest).depth) {
            deepest = element;
        }
    }
    return deepest;
}

// The recipes shaped for the tree: once per recipe table, at the popup's first opening.
void BM_FamilyTreeCatalogue(benchmark::State& state) {
    const RecipePairIndex& index = Tables().recipeUsedInConfig.PairIndex();
    for (auto _ : state) {
        const FamilyTreeCatalogue catalogue(index);
        benchmark::DoNotOptimize(catalogue.Recipes().size());
    }
}
BENCHMARK(BM_FamilyTreeCatalogue)->Unit(benchmark::kMicrosecond);

// The recipe of every element, as each opening of the popup picks them: for a new player
// (/0) and for one who made every element, each by its shortest recipe (/1).
void BM_FamilyTreePlan(benchmark::State& state) {
    const RecipePairIndex& index = Tables().recipeUsedInConfig.PairIndex();
    const FamilyTreeCatalogue catalogue(index);
    std::vector<FoundRecipe> found;
    if (state.range(0) == 1) {
        const FamilyTreePlan shortest(catalogue, Define::TIER_1_ELEMENTS, {});
        for (int element = 0; element < shortest.ElementCount(); ++element) {
            const FamilyTreePlan::Choice& choice = shortest.ChoiceOf(element);
            if (choice.first >= 0) {
                found.push_back(
                    {index.IdAt(element), index.IdAt(choice.first), index.IdAt(choice.second)});
            }
        }
    }
    for (auto _ : state) {
        const FamilyTreePlan plan(catalogue, Define::TIER_1_ELEMENTS, found);
        benchmark::DoNotOptimize(plan.ChoiceOf(0).depth);
    }
}
BENCHMARK(BM_FamilyTreePlan)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The lines of the deepest element's tree, as each open or close of a line lays them out.
void BM_FamilyTreeLayoutDeepest(benchmark::State& state) {
    const FamilyTreeCatalogue catalogue(Tables().recipeUsedInConfig.PairIndex());
    const FamilyTreePlan plan(catalogue, Define::TIER_1_ELEMENTS, {});
    if (plan.ElementCount() == 0) {
        state.SkipWithError("no generated catalogue");
        return;
    }
    const int deepest = DeepestElement(plan);
    size_t lines = 0;
    for (auto _ : state) {
        const FamilyTreeLayout layout = LayOutFamilyTree(plan, deepest);
        lines = layout.rows.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["depth"] = plan.ChoiceOf(deepest).depth;
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_FamilyTreeLayoutDeepest)->Unit(benchmark::kMicrosecond);

// The daily element's pool: a short route for every element and the all-ages check, once
// per catalogue (the first daily of a run pays it).
void BM_DailyPool(benchmark::State& state) {
    const AllAgesPolicy policy = LoadAllAgesPolicy(engine::Paths::ContentDir());
    size_t pool = 0;
    for (auto _ : state) {
        const DailyPuzzles puzzles(Tables().elementConfig.ElementData().elementDic,
                                   Tables().recipeUsedInConfig.PairIndex(), policy);
        pool = puzzles.Pool().size();
        benchmark::DoNotOptimize(pool);
    }
    state.counters["pool"] = static_cast<double>(pool);
}
BENCHMARK(BM_DailyPool)->Unit(benchmark::kMillisecond);

// One day's puzzle with its par, the fewest combinations found by the exhaustive search,
// for the days of a month in turn (the par of the day is searched once a run).
void BM_DailyPar(benchmark::State& state) {
    const DailyPuzzles puzzles(Tables().elementConfig.ElementData().elementDic,
                               Tables().recipeUsedInConfig.PairIndex(),
                               LoadAllAgesPolicy(engine::Paths::ContentDir()));
    int day = DayNumber(*ParseDate("2027-01-01"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(puzzles.For(DateOfDay(day)));
        day = day + 1 > DayNumber(*ParseDate("2027-01-31")) ? DayNumber(*ParseDate("2027-01-01"))
                                                            : day + 1;
    }
}
BENCHMARK(BM_DailyPar)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
