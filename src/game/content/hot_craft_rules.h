#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/content_diagnostics.h"
#include "game/content/content_model.h"

namespace Varnel {

// What a player learns in one mode must not mislead them in the other: a theme recipe
// whose two ingredients the main catalogue also knows, by name, and combines into
// something else.
struct ThemeConflict {
    const ModelRecipe* recipe = nullptr;
    std::string first, second;  // names
    std::string themeResult, mainResult;
};

// The figures of one theme as a player meets them.
struct ThemeStats {
    int elements = 0;
    int recipes = 0;
    double recipesPerElement = 0.0;
    // Per element made in play (the starting elements are never made).
    double recipesPerMadeElement = 0.0;
    // Crafting rounds from the starting elements to the last in-game element.
    int depth = 0;
    int price = 0;
    std::vector<ThemeConflict> conflicts;  // marked ones included
};

namespace HotCraftTargets {
// On average over the elements a theme makes. An element may have a single recipe where a
// second would be filler: second recipes written to meet a count of two read as nonsense.
inline constexpr double MIN_RECIPES_PER_MADE_ELEMENT = 1.4;
}  // namespace HotCraftTargets

ThemeStats ThemeStatsOf(const ModelHotTheme& theme, const ContentModel& model);

// Errors: a conflict with the main catalogue that its recipe does not mark
// (DiffersFromMain). Warnings: a mark on a recipe that conflicts with nothing, a theme
// below 1.4 recipes per element it makes, on average, and a theme that is not at least as deep as
// every cheaper one (depth rises with the price).
void CheckHotCraftThemes(const ContentModel& model, ContentDiagnostics& diagnostics);

// Per theme, in price order: id, name, elements, recipes, recipesPerElement, depth, price,
// conflicts (each "First + Second = Result (main: Other)" with whether it is marked).
nlohmann::ordered_json HotCraftReport(const ContentModel& model);

}  // namespace Varnel
