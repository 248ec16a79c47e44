#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/content/element_hint_search.h"
#include "game/progress/family_tree_catalogue.h"

namespace Varnel {

// One combination of a route: `result` from `first` and `second` (indices of the
// catalogue's pair index).
struct RouteStep {
    int first = -1;
    int second = -1;
    int result = -1;
};

// Short routes from a set of starting elements to every element of a catalogue, counted
// in combinations. Each element gets the smallest set of elements to make that the finder
// knows: the family tree's way to start with, then improved by taking, for every recipe,
// the union of what its two ingredients need. The union of two routes is always a route
// (what makes one still makes it beside the other), so every set can be played, and it
// is never longer than the family tree's. It is not proven to be the shortest of all.
class RouteFinder {
  public:
    // `catalogue` must outlive the finder; unknown ids in `start` are ignored.
    RouteFinder(const FamilyTreeCatalogue& catalogue, std::span<const std::string> start);

    // The combinations that make `target`, each after both of its ingredients, in the
    // order a player could make them. Nothing when it cannot be reached; no steps for a
    // starting element.
    std::optional<std::vector<RouteStep>> RouteTo(int target) const;

  private:
    const FamilyTreeCatalogue* _catalogue;
    std::vector<char> _isStart;
    // By element: the elements its route makes, ascending; nothing when out of reach.
    std::vector<std::optional<std::vector<int>>> _needs;
};

// The next combination of a short route to `target` from the elements of `field` (ids):
// the first step of RouteTo from them. Nothing when the field holds the target already,
// when the catalogue does not know the target or it cannot be reached from the field.
std::optional<HintPair> NextStepTowards(const FamilyTreeCatalogue& catalogue,
                                        std::span<const std::string> field,
                                        const std::string& target);

}  // namespace Varnel
