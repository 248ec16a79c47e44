#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/content/content_model.h"

namespace Varnel {

// The fewest crafting steps that make `target` from `start` with `recipes`: a route is a
// set of crafted elements, each made by one recipe from starting elements or elements of
// the route made before it. Nothing when no route takes `limit` steps or fewer (or the
// target is a starting element). The search deepens the step budget one by one, so the
// first route it finds is a shortest one; a level's hint should take no more steps.
std::optional<int> ShortestRouteLength(const std::vector<std::string>& start,
                                       const std::string& target,
                                       const std::vector<ModelRecipe>& recipes, int limit);

}  // namespace Varnel
