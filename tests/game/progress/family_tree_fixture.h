#pragma once

// A small catalogue for the family tree with the awkward cases in it: two recipes for one
// element, recipes that lead back into what they make, and elements nothing reaches.

#include <string>
#include <vector>

#include "game/content/define.h"
#include "game/content/recipe_pair_index.h"
#include "game/progress/family_tree_plan.h"

namespace Varnel::testing {

struct TinyRecipe {
    const char* first;
    const char* second;
    const char* result;
};

// The used-in table of `recipes`: each listed under both of its ingredients.
inline RecipeDic UsedIn(const std::vector<TinyRecipe>& recipes) {
    RecipeDic usedIn;
    auto add = [&usedIn](const std::string& id, const TinyRecipe& recipe) {
        std::string& entries = usedIn[id];
        entries += (entries.empty() ? "" : ";") + std::string(recipe.first) + "," + recipe.second +
                   "," + recipe.result;
    };
    for (const TinyRecipe& recipe : recipes) {
        add(recipe.first, recipe);
        if (std::string(recipe.second) != recipe.first) {
            add(recipe.second, recipe);
        }
    }
    return usedIn;
}

// B, C, D, E start. S = B+C or D+E; M = B+D or, the long way, Z+C; X = S+M; Z = S+E;
// Y = X+Z; Q = X+Y. Leading back: S = X+B and Z = Y+B. Out of reach: U = U+B, W = U+C.
inline std::vector<TinyRecipe> TinyRecipes() {
    return {{"B", "C", "S"}, {"D", "E", "S"}, {"B", "D", "M"}, {"Z", "C", "M"},
            {"S", "M", "X"}, {"S", "E", "Z"}, {"X", "Z", "Y"}, {"X", "Y", "Q"},
            {"X", "B", "S"}, {"Y", "B", "Z"}, {"U", "B", "U"}, {"U", "C", "W"}};
}

class FamilyTreeFixture {
  protected:
    FamilyTreePlan Plan(const std::vector<FoundRecipe>& found = {}) const {
        return FamilyTreePlan(catalogue, Define::TIER_1_ELEMENTS, found);
    }
    int At(const char* id) const { return index.IndexOf(id).value_or(-1); }
    std::string IdOf(int element) const { return index.IdAt(element); }

    RecipePairIndex index{UsedIn(TinyRecipes())};
    FamilyTreeCatalogue catalogue{index};
};

}  // namespace Varnel::testing
