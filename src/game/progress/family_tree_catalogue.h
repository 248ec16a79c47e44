#pragma once

#include <span>
#include <vector>

#include "game/content/recipe_pair_index.h"

namespace Varnel {

// The recipes of a pair index in the shape the family tree walks them: each recipe once
// (the index lists it under both ingredients), with the recipes each element takes part
// in and the recipes that make it. Built once per recipe table; plans for any player
// record are then made from it without touching a string.
class FamilyTreeCatalogue {
  public:
    struct Recipe {
        int first = 0;  // the smaller index of the two
        int second = 0;
        int result = 0;
    };

    FamilyTreeCatalogue() = default;
    // `index` must outlive the catalogue.
    explicit FamilyTreeCatalogue(const RecipePairIndex& index);

    const RecipePairIndex* Index() const { return _index; }
    int ElementCount() const { return _index ? _index->IdCount() : 0; }
    // In the order each first appears in the index; a recipe's position is its ordinal.
    std::span<const Recipe> Recipes() const { return _recipes; }
    std::span<const int> UsedBy(int element) const { return Slice(_usedBy, element); }
    std::span<const int> Making(int element) const { return Slice(_making, element); }

  private:
    // Recipe ordinals grouped by element: element e owns [starts[e], starts[e + 1]).
    struct Groups {
        std::vector<int> starts;
        std::vector<int> ordinals;
    };
    static std::span<const int> Slice(const Groups& groups, int element);

    const RecipePairIndex* _index = nullptr;
    std::vector<Recipe> _recipes;
    Groups _usedBy;
    Groups _making;
};

}  // namespace Varnel
