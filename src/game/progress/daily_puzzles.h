#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/content/all_ages_policy.h"
#include "game/content/content_model.h"
#include "game/content/element_info.h"
#include "game/content/recipe_pair_index.h"
#include "game/progress/calendar_date.h"
#include "game/progress/family_tree_catalogue.h"

namespace Varnel {

// One day's puzzle: the element to make from the four basics and its par, the fewest
// combinations that make it (ShortestRouteLength from the basics).
struct DailyPuzzle {
    std::string targetId;
    int par = 0;

    bool operator==(const DailyPuzzle&) const = default;
};

// An element of the pool and the length of the route RouteFinder knows for it (never
// shorter than the par).
struct DailyCandidate {
    std::string targetId;
    int routeLength = 0;

    bool operator==(const DailyCandidate&) const = default;
};

// The daily element of every date, the same on every device with the same catalogue and
// without a network: a pure function of the date and the catalogue.
//
// The pool holds every element that is not a basic, is reachable from the basics by a
// route of MIN_STEPS to MAX_STEPS combinations, and that the all-ages policy lets into the
// spotlight. It is shuffled by a stable hash of each id; day n takes the pool's entry (n * stride +
// offset) mod size, with the stride coprime to the size, so any `size` consecutive days get
// different elements (no repeat within a year while the pool holds at least 365).
class DailyPuzzles {
  public:
    static constexpr int MIN_STEPS = 4;
    static constexpr int MAX_STEPS = 9;
    static constexpr int NO_REPEAT_DAYS = 365;

    // `index` must outlive this.
    DailyPuzzles(const ElementDic& elements, const RecipePairIndex& index,
                 const AllAgesPolicy& policy);

    // In draw order.
    const std::vector<DailyCandidate>& Pool() const { return _pool; }
    // Nothing when the pool is empty (a catalogue without suitable elements). Works out the
    // par with the exhaustive search: keep the answer rather than asking again.
    std::optional<DailyPuzzle> For(CalendarDate date) const;
    // The pool's element of `date`, without its par; null when the pool is empty.
    const DailyCandidate* DrawOn(CalendarDate date) const;
    // What every daily hint and route is planned on.
    const FamilyTreeCatalogue& Catalogue() const { return _catalogue; }

  private:
    FamilyTreeCatalogue _catalogue;
    std::vector<ModelRecipe> _recipes;  // each once, for the par's search
    std::vector<DailyCandidate> _pool;
    long long _stride = 1;
    long long _offset = 0;
};

}  // namespace Varnel
