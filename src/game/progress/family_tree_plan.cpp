#include "game/progress/family_tree_plan.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <queue>
#include <utility>

namespace Varnel {
namespace {

using Recipe = FamilyTreeCatalogue::Recipe;

// The ordinal of the catalogue's recipe making `made.result` from its two ingredients.
std::optional<int> FindRecipe(const FamilyTreeCatalogue& catalogue, const FoundRecipe& made) {
    const RecipePairIndex* index = catalogue.Index();
    const auto result = index->IndexOf(made.result);
    const auto first = index->IndexOf(made.first);
    const auto second = index->IndexOf(made.second);
    if (!result || !first || !second) {
        return std::nullopt;
    }
    const auto [low, high] = std::minmax(*first, *second);
    for (const int r : catalogue.Making(*result)) {
        const Recipe& recipe = catalogue.Recipes()[static_cast<size_t>(r)];
        if (recipe.first == low && recipe.second == high) {
            return r;
        }
    }
    return std::nullopt;
}

// A recipe that can be used now: its result's depth through it, then its ordinal.
using Candidate = std::pair<int, int>;
using CandidateQueue =
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<Candidate>>;

}  // namespace

FamilyTreePlan::FamilyTreePlan(const FamilyTreeCatalogue& catalogue,
                               std::span<const std::string> starting,
                               std::span<const FoundRecipe> found)
    : _choices(static_cast<size_t>(catalogue.ElementCount())) {
    if (_choices.empty()) {
        return;
    }
    const std::span<const Recipe> recipes = catalogue.Recipes();
    // The player's recipe for each element, when the catalogue knows it, and whether the
    // player put its ingredients the other way round (the tree reads them as they did).
    std::vector<int> foundRecipe(_choices.size(), -1);
    std::vector<char> foundSwapped(_choices.size(), 0);
    for (const FoundRecipe& made : found) {
        if (const std::optional<int> r = FindRecipe(catalogue, made)) {
            const Recipe& recipe = recipes[static_cast<size_t>(*r)];
            foundRecipe[static_cast<size_t>(recipe.result)] = *r;
            foundSwapped[static_cast<size_t>(recipe.result)] =
                catalogue.Index()->IndexOf(made.first) != recipe.first;
        }
    }
    std::vector<int> missing(recipes.size());
    for (size_t r = 0; r < recipes.size(); ++r) {
        missing[r] = recipes[r].first == recipes[r].second ? 1 : 2;
    }

    std::vector<int> placed;  // to pass on, in the order they were placed
    placed.reserve(_choices.size());
    auto place = [&](int element, int depth, int recipe, bool isFound) {
        Choice& choice = _choices[static_cast<size_t>(element)];
        choice.depth = depth;
        if (recipe >= 0) {
            choice.first = recipes[static_cast<size_t>(recipe)].first;
            choice.second = recipes[static_cast<size_t>(recipe)].second;
            if (isFound && foundSwapped[static_cast<size_t>(element)]) {
                std::swap(choice.first, choice.second);
            }
        }
        choice.found = isFound;
        placed.push_back(element);
    };
    for (const std::string& id : starting) {
        if (const auto element = catalogue.Index()->IndexOf(id);
            element && _choices[static_cast<size_t>(*element)].depth < 0) {
            place(*element, 0, -1, false);
        }
    }

    // An element the player made waits for its own recipe; only when nothing else can be
    // placed is it given a catalogue one (its own recipe needs something placed after it).
    CandidateQueue open;
    CandidateQueue waiting;
    auto placeBest = [&](CandidateQueue& queue) {
        while (!queue.empty()) {
            const auto [depth, r] = queue.top();
            queue.pop();
            const int result = recipes[static_cast<size_t>(r)].result;
            if (_choices[static_cast<size_t>(result)].depth < 0) {
                place(result, depth, r, false);
                return true;
            }
        }
        return false;
    };
    size_t next = 0;
    do {
        for (; next < placed.size(); ++next) {
            for (const int r : catalogue.UsedBy(placed[next])) {
                if (--missing[static_cast<size_t>(r)] != 0) {
                    continue;
                }
                const Recipe& recipe = recipes[static_cast<size_t>(r)];
                const size_t result = static_cast<size_t>(recipe.result);
                if (_choices[result].depth >= 0) {
                    continue;
                }
                const int depth = std::max(_choices[static_cast<size_t>(recipe.first)].depth,
                                           _choices[static_cast<size_t>(recipe.second)].depth) +
                                  1;
                if (foundRecipe[result] == r) {
                    place(recipe.result, depth, r, true);
                } else {
                    (foundRecipe[result] >= 0 ? waiting : open).push({depth, r});
                }
            }
        }
    } while (placeBest(open) || placeBest(waiting));
}

const FamilyTreePlan::Choice& FamilyTreePlan::ChoiceOf(int element) const {
    static const Choice UNREACHABLE;
    if (element < 0 || element >= ElementCount()) {
        return UNREACHABLE;
    }
    return _choices[static_cast<size_t>(element)];
}

}  // namespace Varnel
