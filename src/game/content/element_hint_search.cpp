#include "game/content/element_hint_search.h"

#include <limits>
#include <unordered_set>

#include "game/content/recipe_helper.h"

namespace Varnel {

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

std::optional<HintPair> FindHintPair(const UnlockedIdSet& unlocked,
                                     const RecipeUsedInDataSO& table) {
    // The index matches the string lookup field by field, which is the same as the prefix
    // test only for ids free of the separators.
    if (unlocked.HasSeparatorId()) {
        return FindHintPairPlain(unlocked.Ids(), table.RecipeData().recipeDic);
    }
    const RecipePairIndex& index = table.PairIndex();
    const UnlockedIdSet::Numbers& numbers = unlocked.NumbersFor(index);
    const std::vector<std::string>& ids = unlocked.Ids();
    const int count = static_cast<int>(ids.size());
    for (int i = 0; i + 1 < count; ++i) {
        const int self = numbers.indexAt[static_cast<std::size_t>(i)];
        // Most elements of a long game make nothing new any more: skipped at one load.
        if (self < 0 || numbers.lockedResults[static_cast<std::size_t>(self)] == 0) {
            continue;
        }
        // The earliest partner at or after i whose result is still locked.
        int bestPartner = std::numeric_limits<int>::max();
        int bestResult = -1;
        for (const RecipePairIndex::Pair& pair : index.CombinationsOf(self)) {
            const int partnerAt = numbers.placeOf[static_cast<std::size_t>(pair.partner)];
            if (partnerAt >= i && partnerAt < bestPartner &&
                numbers.placeOf[static_cast<std::size_t>(pair.result)] < 0) {
                bestPartner = partnerAt;
                bestResult = pair.result;
            }
        }
        if (bestResult >= 0) {
            return HintPair{ids[static_cast<std::size_t>(i)],
                            ids[static_cast<std::size_t>(bestPartner)], index.IdAt(bestResult)};
        }
    }
    return std::nullopt;
}

std::optional<HintPair> FindHintPair(const std::vector<std::string>& unlocked,
                                     const RecipeUsedInDataSO& table) {
    UnlockedIdSet set;
    for (const std::string& id : unlocked) {
        set.Add(id);
    }
    return FindHintPair(set, table);
}

}  // namespace Varnel
