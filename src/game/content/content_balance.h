#pragma once

#include "game/content/content_diagnostics.h"
#include "game/content/content_model.h"

namespace Varnel {

// The rules that keep the main catalogue a puzzle rather than a brute-force hunt, as
// content-target warnings (`elemix-content check --strict` fails on them):
// - every element has a picture of its own;
// - no ingredient is in more than 3% of the recipes (no "try X with everything" key);
// - at most 10% of the elements are used by no recipe, and none of them below tier 60
//   unless marked a deliberate final;
// - every element but the starters has at least 2 recipes unless marked one-recipe;
// - every pair of the four starters makes something.
struct BalanceRules {
    static constexpr double MAX_INGREDIENT_SHARE = 0.03;
    static constexpr double MAX_DEAD_END_SHARE = 0.10;
    static constexpr int DEAD_END_FREE_BELOW_TIER = 60;
    static constexpr int MIN_RECIPES_PER_ELEMENT = 2;
};

void CheckCatalogueBalance(const ContentModel& model, ContentDiagnostics& diagnostics);

}  // namespace Varnel
