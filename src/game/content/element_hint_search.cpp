#include "game/content/element_hint_search.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "game/content/recipe_helper.h"

namespace Varnel {
namespace {

// The index matches the string lookup field by field, which is the same as the prefix
// test only for ids free of the separators.
bool HasSeparator(const std::string& id) {
    // A plain loop: ids are a few characters, where a library search costs a call each.
    return std::any_of(id.begin(), id.end(), [](char c) { return c == ',' || c == ';'; });
}

}  // namespace

std::optional<HintPair> FindHintPairPlain(const std::vector<std::string>& unlocked,
                                          const RecipeDic& recipeUsedIn) {
    const std::unordered_set<std::string_view> isUnlocked(unlocked.begin(), unlocked.end());
    for (std::size_t i = 0; i + 1 < unlocked.size(); ++i) {
        for (std::size_t j = i; j < unlocked.size(); ++j) {
            const std::optional<std::string> result =
                RecipeHelper::GetRecipeResult(unlocked[i], unlocked[j], recipeUsedIn);
            if (!RecipeHelper::IsCombination(result) || isUnlocked.contains(*result)) {
                continue;
            }
            return HintPair{unlocked[i], unlocked[j], *result};
        }
    }
    return std::nullopt;
}

std::optional<HintPair> FindHintPair(const std::vector<std::string>& unlocked,
                                     const RecipeUsedInDataSO& table) {
    if (std::any_of(unlocked.begin(), unlocked.end(), HasSeparator)) {
        return FindHintPairPlain(unlocked, table.RecipeData().recipeDic);
    }
    const RecipePairIndex& index = table.PairIndex();
    // Position of every indexed id in the unlock order; -1 when locked.
    std::vector<int> position(static_cast<std::size_t>(index.IdCount()), -1);
    std::vector<int> indexAt(unlocked.size(), -1);
    for (std::size_t i = 0; i < unlocked.size(); ++i) {
        if (const std::optional<int> id = index.IndexOf(unlocked[i])) {
            position[static_cast<std::size_t>(*id)] = static_cast<int>(i);
            indexAt[i] = *id;
        }
    }
    for (std::size_t i = 0; i + 1 < unlocked.size(); ++i) {
        if (indexAt[i] < 0) {
            continue;
        }
        // The earliest partner at or after i whose result is still locked.
        int bestPartner = std::numeric_limits<int>::max();
        int bestResult = -1;
        for (const RecipePairIndex::Pair& pair : index.CombinationsOf(indexAt[i])) {
            const int partnerAt = position[static_cast<std::size_t>(pair.partner)];
            if (partnerAt >= static_cast<int>(i) && partnerAt < bestPartner &&
                position[static_cast<std::size_t>(pair.result)] < 0) {
                bestPartner = partnerAt;
                bestResult = pair.result;
            }
        }
        if (bestResult >= 0) {
            return HintPair{unlocked[i], unlocked[static_cast<std::size_t>(bestPartner)],
                            index.IdAt(bestResult)};
        }
    }
    return std::nullopt;
}

}  // namespace Varnel
