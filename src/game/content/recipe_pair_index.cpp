#include "game/content/recipe_pair_index.h"

#include <unordered_set>

#include "game/content/recipe_helper.h"

namespace Varnel {

RecipePairIndex::RecipePairIndex(const RecipeDic& recipeUsedIn) {
    for (const auto& [id, recipes] : recipeUsedIn) {
        const int self = Intern(id);
        // Only the first entry naming a partner is ever found by a lookup; later ones,
        // and partners whose first entry does not combine, are shadowed.
        std::unordered_set<int> seenPartners;
        std::vector<Pair> pairs;
        auto addFirst = [&](std::string_view partner, std::string_view result) {
            const int partnerIndex = Intern(partner);
            if (!seenPartners.insert(partnerIndex).second) {
                return;
            }
            if (RecipeHelper::IsCombination(result)) {
                pairs.push_back(Pair{partnerIndex, Intern(result)});
            }
        };
        RecipeHelper::ForEachRecipeEntry(recipes, [&](const RecipeEntry& entry) {
            if (entry.first == id) {
                addFirst(entry.second, entry.result);
            } else if (entry.second == id) {
                addFirst(entry.first, entry.result);
            }
        });
        _combinations.resize(_ids.size());
        _combinations[static_cast<std::size_t>(self)] = std::move(pairs);
    }
    _combinations.resize(_ids.size());
    _lookup.Build(_ids);
}

std::optional<int> RecipePairIndex::IndexOf(std::string_view id) const {
    const int index = _lookup.Find(id, _ids);
    if (index < 0) {
        return std::nullopt;
    }
    return index;
}

std::span<const RecipePairIndex::Pair> RecipePairIndex::CombinationsOf(int index) const {
    if (index < 0 || index >= static_cast<int>(_combinations.size())) {
        return {};
    }
    return _combinations[static_cast<std::size_t>(index)];
}

int RecipePairIndex::Intern(std::string_view id) {
    const auto found = _indexOf.find(id);
    if (found != _indexOf.end()) {
        return found->second;
    }
    const int index = static_cast<int>(_ids.size());
    _ids.emplace_back(id);
    _indexOf.emplace(std::string(id), index);
    return index;
}

}  // namespace Varnel
