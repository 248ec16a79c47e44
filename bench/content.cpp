// Content lookups: the endless hint with the whole catalogue unlocked (fast search against
// the plain nested search, and what keeping its unlocked set costs), recipe lookups, and
// loading every table at start-up.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/paths.h"
#include "game/content/content_builder.h"
#include "game/content/content_json.h"
#include "game/content/content_table_builder.h"
#include "game/content/element_hint_search.h"
#include "game/content/recipe_helper.h"

namespace {

using namespace Varnel;

// A stand-in catalogue of the authored size, used while assets/content is not written:
// 600 elements, each new one made from two earlier ones, about 2000 recipes.
ContentModel SyntheticModel() {
    ContentModel model;
    auto idOf = [](int n) {
        std::string id;
        for (n += 1; n > 0; n /= 26) {
            id.insert(id.begin(), char('A' + n % 26));
        }
        return "Q" + id;
    };
    const std::vector<std::string> starters{"B", "C", "D", "E"};
    for (int i = 0; i < 600; ++i) {
        const std::string id = i < 4 ? starters[static_cast<std::size_t>(i)] : idOf(i);
        model.elements.push_back({{}, id, "Element " + std::to_string(i), i, "", 1 + i / 5});
    }
    for (int i = 4; i < 600; ++i) {
        for (int k = 0; k < 4 && int(model.recipes.size()) < 2000; ++k) {
            const int a = (i * 7 + k * 13) % i;
            const int b = (i * 11 + k * 5 + 1) % i;
            model.recipes.push_back({{},
                                     model.elements[std::size_t(a)].id,
                                     model.elements[std::size_t(b)].id,
                                     model.elements[std::size_t(i)].id});
        }
    }
    return model;
}

// The catalogue the game ships (the generated tables), else the stand-in.
const ContentTables& Tables() {
    static const ContentTables tables = [] {
        ContentTables loaded;
        const std::filesystem::path dir = engine::Paths::ContentDir();
        if (std::filesystem::exists(dir / ContentFiles::ELEMENTS) &&
            LoadContentTables(dir, loaded) &&
            !loaded.elementConfig.ElementData().elementDic.empty()) {
            return loaded;
        }
        return BuildContentTables(SyntheticModel());
    }();
    return tables;
}

// Arg 0: every element but the last unlocked (the hint is the pair that makes the last);
// arg 1: every element unlocked (no hint, the whole search runs).
std::vector<std::string> Unlocked(const benchmark::State& state) {
    std::vector<std::string> unlocked;
    for (const auto& [id, info] : Tables().elementConfig.ElementData().elementDic) {
        unlocked.push_back(id);
    }
    if (state.range(0) == 0) {
        unlocked.pop_back();
    }
    return unlocked;
}

UnlockedIdSet SetOf(const std::vector<std::string>& ids) {
    UnlockedIdSet set;
    for (const std::string& id : ids) {
        set.Add(id);
    }
    return set;
}

// The game's hint: the player record keeps the unlocked set in step with its unlocks.
void BM_HintFast(benchmark::State& state) {
    const UnlockedIdSet unlocked = SetOf(Unlocked(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindHintPair(unlocked, Tables().recipeUsedInConfig));
    }
    state.counters["elements"] = double(Tables().elementConfig.ElementData().elementDic.size());
}
BENCHMARK(BM_HintFast)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole game's unlocks one by one, with a hint after each: the set's upkeep.
void BM_HintAfterEachUnlock(benchmark::State& state) {
    const std::vector<std::string> all = Unlocked(state);
    UnlockedIdSet unlocked;
    for (auto _ : state) {
        unlocked.Clear();
        for (const std::string& id : all) {
            unlocked.Add(id);
            benchmark::DoNotOptimize(FindHintPair(unlocked, Tables().recipeUsedInConfig));
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(all.size()));
}
BENCHMARK(BM_HintAfterEachUnlock)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HintPlain(benchmark::State& state) {
    const std::vector<std::string> unlocked = Unlocked(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            FindHintPairPlain(unlocked, Tables().recipeUsedInConfig.RecipeData().recipeDic));
    }
}
BENCHMARK(BM_HintPlain)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GetRecipeResult(benchmark::State& state) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [id, recipes] : Tables().recipeUsedInConfig.RecipeData().recipeDic) {
        RecipeHelper::ForEachRecipeEntry(recipes, [&](const RecipeEntry& entry) {
            pairs.emplace_back(id, id == entry.first ? entry.second : entry.first);
        });
    }
    const RecipeDic& table = Tables().recipeUsedInConfig.RecipeData().recipeDic;
    for (auto _ : state) {
        for (const auto& [a, b] : pairs) {
            benchmark::DoNotOptimize(RecipeHelper::GetRecipeResult(a, b, table));
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pairs.size()));
}
BENCHMARK(BM_GetRecipeResult)->Unit(benchmark::kMicrosecond);

void BM_LoadAllTables(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "elemix-bench-content";
    WriteContentTables(Tables(), dir);
    for (auto _ : state) {
        ContentTables tables;
        LoadContentTables(dir, tables);
        tables.minigameConfig.Init();
        tables.hotModeElementConfig.Init();
        tables.hotModeLevelConfig.Init();
        benchmark::DoNotOptimize(tables);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
