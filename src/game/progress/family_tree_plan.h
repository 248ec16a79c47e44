#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/family_tree_catalogue.h"

namespace Varnel {

// A recipe the player really made: `result` from `first` and `second`.
struct FoundRecipe {
    std::string_view result;
    std::string_view first;
    std::string_view second;
};

// One recipe for every element of a catalogue, so that following them from any element
// ends at the starting elements: the tree of "how I got here". The recipe the player found
// is taken wherever it leads back to the start; any other element gets the catalogue
// recipe that reaches it in the fewest crafting rounds from what is already placed (ties:
// the first recipe in the pair index's order). Every chosen recipe only uses elements
// placed before its result, so the choices never form a cycle, whatever the catalogue or
// the record hold.
class FamilyTreePlan {
  public:
    struct Choice {
        // Ingredients (the player's recipe in the order they gave it, as the element popup
        // shows it); -1 for a starting element or an unreachable one.
        int first = -1;
        int second = -1;
        int depth = -1;      // longest chain of recipes below it; 0 at the start, -1 unreachable
        bool found = false;  // the player's own recipe
    };

    FamilyTreePlan() = default;
    // Found recipes the catalogue does not hold are ignored.
    FamilyTreePlan(const FamilyTreeCatalogue& catalogue, std::span<const std::string> starting,
                   std::span<const FoundRecipe> found);

    int ElementCount() const { return static_cast<int>(_choices.size()); }
    // A default choice (unreachable) for an index outside the catalogue.
    const Choice& ChoiceOf(int element) const;
    bool IsStarting(int element) const { return ChoiceOf(element).depth == 0; }
    bool IsMade(int element) const { return ChoiceOf(element).first >= 0; }

  private:
    std::vector<Choice> _choices;  // by element index
};

}  // namespace Varnel
