/*
 * Computes what can be crafted from a starting set by repeated passes over the recipes, stopping
 * at the first pass that makes nothing new. The steps returned point into the caller's recipe
 * vector, which must outlive them.
 */
#include "game/content/crafting_closure.h"

namespace Varnel {

CraftingRounds CraftFrom(const std::vector<std::string>& start,
                         const std::vector<ModelRecipe>& recipes) {
    CraftingRounds rounds;
    for (const std::string& id : start) {
        rounds.emplace(id, CraftedStep{0, nullptr});
    }
    // Each pass finds exactly one round, so an element's round is the fewest crafting
    // rounds that can make it.
    std::vector<const ModelRecipe*> pending;
    for (const ModelRecipe& recipe : recipes) {
        pending.push_back(&recipe);
    }
    for (int round = 1; !pending.empty(); ++round) {
        std::vector<const ModelRecipe*> waiting;
        // Results wait here until the pass ends, so no recipe uses an element made in the same
        // pass. From X and Y, X + Y = Z is made in pass 1 and Y + Z = W in pass 2.
        std::vector<std::pair<std::string, const ModelRecipe*>> made;
        for (const ModelRecipe* recipe : pending) {
            const auto a = rounds.find(recipe->first);
            const auto b = rounds.find(recipe->second);
            const bool ready = a != rounds.end() && b != rounds.end() && a->second.round < round &&
                               b->second.round < round;
            if (!ready) {
                waiting.push_back(recipe);
            } else if (!rounds.contains(recipe->result)) {
                made.emplace_back(recipe->result, recipe);
            }
        }
        if (made.empty()) {
            break;
        }
        for (const auto& [id, recipe] : made) {
            // When two recipes of one pass make the same result, emplace keeps the earlier.
            rounds.emplace(id, CraftedStep{round, recipe});
        }
        pending = std::move(waiting);
    }
    return rounds;
}

}  // namespace Varnel
