/*
 * Measures challenge levels against the model's recipes and turns the figures into warnings or
 * JSON. The recipe pairs go into a set once, then each level gets its hint length, a route search
 * bounded by that length, and the share of its starting pairs that combine. The check and the
 * report each compute the list afresh and walk it by level number. The results point into the
 * model, so it must outlive them.
 */
#include "game/content/level_difficulty.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "game/content/shortest_route.h"

namespace Varnel {
namespace {

// Counts unordered pairs, repeats included: 4 starting ids give 4 * 5 / 2 = 10 pairs, and 3 hits
// among them give 0.3. minmax sorts both ids the way the set was filled, so a recipe matches in
// either order.
double PairOdds(const std::vector<std::string>& start,
                const std::set<std::pair<std::string, std::string>>& pairs) {
    int hits = 0;
    int all = 0;
    for (std::size_t i = 0; i < start.size(); ++i) {
        for (std::size_t j = i; j < start.size(); ++j) {
            ++all;
            hits += pairs.contains(std::minmax(start[i], start[j])) ? 1 : 0;
        }
    }
    return all == 0 ? 0.0 : static_cast<double>(hits) / all;
}

}  // namespace

std::vector<LevelDifficulty> LevelDifficulties(const ContentModel& model) {
    std::set<std::pair<std::string, std::string>> pairs;
    for (const ModelRecipe& recipe : model.recipes) {
        pairs.insert(std::minmax(recipe.first, recipe.second));
    }
    std::vector<LevelDifficulty> levels;
    for (const ModelChallengeLevel& level : model.levels) {
        LevelDifficulty difficulty;
        difficulty.level = &level;
        difficulty.hintSteps = static_cast<int>(level.data.HintStepList.size());
        // The hint's length caps the search, so a route longer than the hint also comes back as
        // nothing; a level without a hint is still tried for one step.
        difficulty.shortestSteps =
            ShortestRouteLength(level.data.elementIdList, level.data.targetElementId, model.recipes,
                                std::max(1, difficulty.hintSteps));
        difficulty.pairOdds = PairOdds(level.data.elementIdList, pairs);
        levels.push_back(difficulty);
    }
    // Levels that share a number keep their model order.
    std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
        return a.level->data.level < b.level->data.level;
    });
    return levels;
}

void CheckLevelDifficulty(const ContentModel& model, ContentDiagnostics& diagnostics) {
    const LevelDifficulty* previous = nullptr;
    for (const LevelDifficulty& difficulty : LevelDifficulties(model)) {
        const ModelChallengeLevel& level = *difficulty.level;
        const std::string id = std::to_string(level.data.level);
        if (!difficulty.shortestSteps) {
            continue;  // unsolvable levels are an error of their own
        }
        const int shortest = *difficulty.shortestSteps;
        if (shortest < difficulty.hintSteps) {
            diagnostics.Warning(level.where, id,
                                "the hint takes " + std::to_string(difficulty.hintSteps) +
                                    " steps to " + level.data.targetElementName +
                                    ", a shortest route " + std::to_string(shortest) +
                                    "; a hint takes the short way");
        }
        if (previous && previous->shortestSteps && shortest < *previous->shortestSteps) {
            diagnostics.Warning(
                level.where, id,
                "a shortest route of " + std::to_string(shortest) + " steps after level " +
                    std::to_string(previous->level->data.level) + "'s " +
                    std::to_string(*previous->shortestSteps) + "; later levels need more steps");
        }
        // Skipped levels never get here, so the next level is compared with the last one that had
        // a route. Routes of 4, 3 and 3 steps give one order warning, at the second level.
        previous = &difficulty;
    }
}

nlohmann::ordered_json LevelDifficultyReport(const ContentModel& model) {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const LevelDifficulty& difficulty : LevelDifficulties(model)) {
        const MinigameConfigData& data = difficulty.level->data;
        // A missing route becomes JSON null; odds of 1/3 are written as 0.333.
        levels.push_back({{"level", data.level},
                          {"target", data.targetElementName},
                          {"hintSteps", difficulty.hintSteps},
                          {"shortestSteps", difficulty.shortestSteps
                                                ? nlohmann::ordered_json(*difficulty.shortestSteps)
                                                : nlohmann::ordered_json()},
                          {"pairOdds", std::round(difficulty.pairOdds * 1000.0) / 1000.0}});
    }
    return levels;
}

}  // namespace Varnel
