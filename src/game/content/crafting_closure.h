#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/content/content_model.h"

namespace Varnel {

// How an element is first reached when crafting from a starting set in rounds: round 0
// holds the starting set, round k+1 everything one recipe makes from elements of rounds
// up to k.
struct CraftedStep {
    int round = 0;
    const ModelRecipe* recipe = nullptr;  // the first recipe that made it; null for the start
};

using CraftingRounds = std::unordered_map<std::string, CraftedStep>;

// Every element reachable from `start` with `recipes` (the keys), with its round.
CraftingRounds CraftFrom(const std::vector<std::string>& start,
                         const std::vector<ModelRecipe>& recipes);

}  // namespace Varnel
