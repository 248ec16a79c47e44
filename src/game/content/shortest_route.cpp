/*
 * Finds the fewest recipes that make a target by trying budgets of 1, 2, 3 and so on until one
 * suffices. For each budget the search works backwards from the target: it picks a recipe for one
 * needed element, adds the ingredients not yet accounted for, and backtracks when the budget is
 * exceeded. A complete choice counts only if it can be crafted forwards from the starting
 * elements. An element made once serves every recipe that uses it.
 */
#include "game/content/shortest_route.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "game/content/crafting_closure.h"

namespace Varnel {
namespace {

using Pair = std::pair<std::string, std::string>;

class RouteSearch {
  public:
    RouteSearch(const std::vector<std::string>& start, const std::vector<ModelRecipe>& recipes)
        : _start(start.begin(), start.end()) {
        // Recipes with an unreachable ingredient are dropped up front, which keeps dead branches
        // out of the search. Results already among the starting elements are dropped too, so a
        // target that is one of them counts as not makeable.
        const CraftingRounds reach = CraftFrom(start, recipes);
        for (const ModelRecipe& recipe : recipes) {
            const bool usable = reach.contains(recipe.first) && reach.contains(recipe.second) &&
                                !_start.contains(recipe.result) && recipe.result != recipe.first &&
                                recipe.result != recipe.second;
            if (usable) {
                _madeBy[recipe.result].emplace_back(recipe.first, recipe.second);
            }
        }
    }

    bool CanMake(const std::string& target) const { return _madeBy.contains(target); }

    bool FitsBudget(const std::string& target, int budget) {
        _budget = budget;
        // A state that failed under a smaller budget may succeed under this one, so the memory
        // must not carry over.
        _seen.clear();
        return Search({target}, {});
    }

  private:
    using Chosen = std::map<std::string, Pair>;

    // The chosen recipes can be crafted in some order (no element waits on itself).
    bool Orderable(const Chosen& chosen) const {
        // Repeated passes craft whatever has both ingredients ready. With x from y and s, and y
        // from x and s, neither is ever ready, a pass makes no progress and the choice is
        // rejected.
        std::set<std::string> done = _start;
        Chosen pending = chosen;
        while (!pending.empty()) {
            bool progressed = false;
            for (auto it = pending.begin(); it != pending.end();) {
                if (done.contains(it->second.first) && done.contains(it->second.second)) {
                    done.insert(it->first);
                    it = pending.erase(it);
                    progressed = true;
                } else {
                    ++it;
                }
            }
            if (!progressed) {
                return false;
            }
        }
        return true;
    }

    // Resolves the needed element with the fewest recipes by each of them in turn.
    bool Search(const std::set<std::string>& needed, const Chosen& chosen) {
        if (needed.empty()) {
            return Orderable(chosen);
        }
        // Both containers are sorted, so the same needs and choices give the same key whatever
        // order led to them.
        std::string state;
        for (const std::string& id : needed) {
            state += id + ",";
        }
        for (const auto& [id, pair] : chosen) {
            state += ";" + id + "=" + pair.first + "+" + pair.second;
        }
        if (!_seen.insert(state).second) {
            return false;
        }
        // Every needed element must be resolved eventually, so starting with the one that has the
        // fewest recipes loses no route and branches least.
        const std::string next = *std::min_element(
            needed.begin(), needed.end(), [this](const std::string& a, const std::string& b) {
                return _madeBy.at(a).size() < _madeBy.at(b).size();
            });
        for (const Pair& pair : _madeBy.at(next)) {
            std::set<std::string> stillNeeded = needed;
            stillNeeded.erase(next);
            for (const std::string& ingredient : {pair.first, pair.second}) {
                // An ingredient already chosen costs no further step; this can close a cycle,
                // which Orderable rejects at the end.
                if (ingredient != next && !_start.contains(ingredient) &&
                    !chosen.contains(ingredient)) {
                    stillNeeded.insert(ingredient);
                }
            }
            // Each needed element costs at least one more recipe. With a budget of 3, one chosen,
            // this one and two still needed make 4, so the branch is cut.
            if (static_cast<int>(chosen.size() + 1 + stillNeeded.size()) > _budget) {
                continue;
            }
            Chosen more = chosen;
            more.emplace(next, pair);
            if (Search(stillNeeded, more)) {
                return true;
            }
        }
        return false;
    }

    std::set<std::string> _start;
    std::unordered_map<std::string, std::vector<Pair>> _madeBy;
    std::set<std::string> _seen;
    int _budget = 0;
};

}  // namespace

std::optional<int> ShortestRouteLength(const std::vector<std::string>& start,
                                       const std::string& target,
                                       const std::vector<ModelRecipe>& recipes, int limit) {
    RouteSearch search(start, recipes);
    if (!search.CanMake(target)) {
        return std::nullopt;
    }
    // Budgets rise by one, so the first that fits is the minimum.
    for (int budget = 1; budget <= limit; ++budget) {
        if (search.FitsBudget(target, budget)) {
            return budget;
        }
    }
    return std::nullopt;
}

}  // namespace Varnel
