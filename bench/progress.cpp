// The player's progress views: the "more to find" update each unlock costs, on the game's
// own catalogue (every element unlocked in turn, from the four starting ones).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/paths.h"
#include "game/content/content_json.h"
#include "game/content/content_tables.h"
#include "game/content/define.h"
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

}  // namespace

BENCHMARK_MAIN();
