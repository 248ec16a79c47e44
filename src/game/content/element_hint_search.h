#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/content/recipe_tables.h"
#include "game/content/unlocked_id_set.h"

namespace Varnel {

// A pair of unlocked elements that makes an element not yet unlocked.
struct HintPair {
    std::string first;
    std::string second;
    std::string result;

    bool operator==(const HintPair&) const = default;
};

// The hint of the endless screen. `unlocked` holds the unlocked ids in unlock order, each
// once. Pairs (i, j) are tried with i from the first to the last but one and j from i to
// the last, each through RecipeHelper::GetRecipeResult(unlocked[i], unlocked[j]); the
// first pair whose result combines and is not unlocked wins.
//
// FindHintPair gives exactly that answer from the table's pair index, looking at each
// element's own recipes instead of at every pair, and only at elements that still make
// something locked; FindHintPairPlain is the literal search, kept as the reference the
// fast one is tested and measured against.
std::optional<HintPair> FindHintPair(const UnlockedIdSet& unlocked,
                                     const RecipeUsedInDataSO& table);
// The same from a list of ids (numbered afresh on each call).
std::optional<HintPair> FindHintPair(const std::vector<std::string>& unlocked,
                                     const RecipeUsedInDataSO& table);
std::optional<HintPair> FindHintPairPlain(const std::vector<std::string>& unlocked,
                                          const RecipeDic& recipeUsedIn);

}  // namespace Varnel
