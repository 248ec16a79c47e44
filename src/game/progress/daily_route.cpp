#include "game/progress/daily_route.h"

#include <algorithm>
#include <iterator>

#include "engine/log.h"
#include "game/progress/family_tree_plan.h"

namespace Varnel {
namespace {

// Passes over the recipes until no route shrinks; real catalogues settle in a few.
constexpr int MAX_PASSES = 64;
// How many of the smallest routes each element keeps to build others from.
constexpr size_t SETS_KEPT = 10;

// The elements under `element` in the plan's tree, ascending (the starting ones left out).
std::vector<int> TreeElements(const FamilyTreePlan& plan, int element) {
    std::vector<int> made;
    std::vector<int> pending{element};
    while (!pending.empty()) {
        const int next = pending.back();
        pending.pop_back();
        if (!plan.IsMade(next) || std::binary_search(made.begin(), made.end(), next)) {
            continue;
        }
        made.insert(std::upper_bound(made.begin(), made.end(), next), next);
        pending.push_back(plan.ChoiceOf(next).first);
        pending.push_back(plan.ChoiceOf(next).second);
    }
    return made;
}

// Adds `set` to `kept` (smallest first, at most SETS_KEPT, each once) when it is among the
// smallest; true when it was added.
bool Keep(std::vector<std::vector<int>>& kept, const std::vector<int>& set) {
    auto at = std::upper_bound(
        kept.begin(), kept.end(), set,
        [](const std::vector<int>& a, const std::vector<int>& b) { return a.size() < b.size(); });
    if (static_cast<size_t>(at - kept.begin()) >= SETS_KEPT ||
        std::find(kept.begin(), kept.end(), set) != kept.end()) {
        return false;
    }
    kept.insert(at, set);
    if (kept.size() > SETS_KEPT) {
        kept.pop_back();
    }
    return true;
}

}  // namespace

RouteFinder::RouteFinder(const FamilyTreeCatalogue& catalogue, std::span<const std::string> start)
    : _catalogue(&catalogue),
      _isStart(static_cast<size_t>(catalogue.ElementCount()), 0),
      _needs(static_cast<size_t>(catalogue.ElementCount())) {
    const FamilyTreePlan plan(catalogue, start, {});
    // A few of the smallest sets per element, smallest first: the best union for a result
    // is not always made of its ingredients' very smallest sets.
    std::vector<std::vector<std::vector<int>>> best(_needs.size());
    for (int element = 0; element < catalogue.ElementCount(); ++element) {
        if (plan.IsStarting(element)) {
            _isStart[static_cast<size_t>(element)] = 1;
            best[static_cast<size_t>(element)].emplace_back();
        } else if (plan.IsMade(element)) {
            best[static_cast<size_t>(element)].push_back(TreeElements(plan, element));
        }
    }
    std::vector<int> both;
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        bool improved = false;
        for (const FamilyTreeCatalogue::Recipe& recipe : catalogue.Recipes()) {
            const size_t result = static_cast<size_t>(recipe.result);
            if (_isStart[result]) {
                continue;
            }
            // Copies: the result may be one of its own ingredients' lists.
            const std::vector<std::vector<int>> firsts = best[static_cast<size_t>(recipe.first)];
            const std::vector<std::vector<int>> seconds = best[static_cast<size_t>(recipe.second)];
            for (const std::vector<int>& first : firsts) {
                for (const std::vector<int>& second : seconds) {
                    both.clear();
                    std::set_union(first.begin(), first.end(), second.begin(), second.end(),
                                   std::back_inserter(both));
                    if (std::binary_search(both.begin(), both.end(), recipe.result)) {
                        continue;  // leads back through itself
                    }
                    both.insert(std::upper_bound(both.begin(), both.end(), recipe.result),
                                recipe.result);
                    improved |= Keep(best[result], both);
                }
            }
        }
        if (!improved) {
            break;
        }
    }
    for (size_t element = 0; element < best.size(); ++element) {
        if (!best[element].empty()) {
            _needs[element] = std::move(best[element].front());
        }
    }
}

std::optional<std::vector<RouteStep>> RouteFinder::RouteTo(int target) const {
    if (target < 0 || target >= static_cast<int>(_needs.size()) ||
        !_needs[static_cast<size_t>(target)]) {
        return std::nullopt;
    }
    // Makes whatever of the set can be made from what is there, until all of it is.
    std::vector<int> left = *_needs[static_cast<size_t>(target)];
    std::vector<char> have = _isStart;
    std::vector<RouteStep> steps;
    while (!left.empty()) {
        const size_t before = left.size();
        std::erase_if(left, [&](int element) {
            for (const int r : _catalogue->Making(element)) {
                const FamilyTreeCatalogue::Recipe& recipe =
                    _catalogue->Recipes()[static_cast<size_t>(r)];
                if (have[static_cast<size_t>(recipe.first)] &&
                    have[static_cast<size_t>(recipe.second)]) {
                    steps.push_back({recipe.first, recipe.second, element});
                    have[static_cast<size_t>(element)] = 1;
                    return true;
                }
            }
            return false;
        });
        if (left.size() == before) {
            // Cannot happen for sets built as above; refused rather than looping.
            engine::Log::Error("RouteFinder: the route to element ", target, " cannot be played");
            return std::nullopt;
        }
    }
    return steps;
}

std::optional<HintPair> NextStepTowards(const FamilyTreeCatalogue& catalogue,
                                        std::span<const std::string> field,
                                        const std::string& target) {
    const RecipePairIndex* index = catalogue.Index();
    const std::optional<int> goal = index ? index->IndexOf(target) : std::nullopt;
    if (!goal || std::find(field.begin(), field.end(), target) != field.end()) {
        return std::nullopt;
    }
    const std::optional<std::vector<RouteStep>> route =
        RouteFinder(catalogue, field).RouteTo(*goal);
    if (!route || route->empty()) {
        return std::nullopt;
    }
    const RouteStep& first = route->front();
    return HintPair{index->IdAt(first.first), index->IdAt(first.second), index->IdAt(first.result)};
}

}  // namespace Varnel
