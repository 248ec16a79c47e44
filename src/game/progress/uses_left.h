#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/content/recipe_pair_index.h"

namespace Varnel {

// For every element, how many of the recipes it takes part in make something the player
// has not found yet: the "more to find" count. Built once from a pair index and the
// unlocked elements; each later unlock only touches the elements whose recipes make it,
// so an update costs the number of recipes of the new element, never a rescan.
//
// A recipe is one partner of the element with its result, as the pair index lists them
// (each partner once).
class UsesLeft {
  public:
    UsesLeft() = default;
    // `index` must outlive this counter.
    UsesLeft(const RecipePairIndex& index, const std::vector<std::string_view>& unlockedIds);

    // The element was found: the recipes that make it stop counting. Repeats and unknown
    // ids change nothing.
    void Unlock(std::string_view id);
    // Recipes with `id` whose result is still to find; 0 for an id no recipe uses.
    int CountFor(std::string_view id) const;
    bool IsFinished(std::string_view id) const { return CountFor(id) == 0; }

  private:
    std::optional<int> Slot(std::string_view id) const;

    const RecipePairIndex* _index = nullptr;
    std::vector<int> _left;                 // by element index
    std::vector<bool> _found;               // by element index
    std::vector<std::vector<int>> _makers;  // by result index: elements, once per recipe
};

}  // namespace Varnel
