#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/content/content_model.h"
#include "game/content/emoji_sheet.h"

namespace Varnel {

// Figures about the main catalogue that the balance rules and the designer's report share:
// how often each element is made and used, and in which round a player can first craft it.
struct CatalogueStats {
    // Recipes that make each element (every element has an entry).
    std::unordered_map<std::string, int> recipesFor;
    // Recipes each element is an ingredient of; a pair of the same element counts once.
    std::unordered_map<std::string, int> usesOf;
    // Crafting round from Water, Fire, Earth and Air; missing for the unreachable.
    std::unordered_map<std::string, int> generation;
    // The elements in the order a player finds them: by round, then table order.
    std::vector<const ModelElement*> discoveryOrder;
    // Elements that share one picture, by symbol index (only indices used twice or more).
    std::map<int, std::vector<const ModelElement*>> sharedPictures;
    int distinctPictures = 0;
};

CatalogueStats ComputeCatalogueStats(const ContentModel& model);

// The chance that two of the first `found` elements of the discovery order (either one
// twice included) make something: the share of those unordered pairs that have a recipe.
double PairSuccessChance(const ContentModel& model, const CatalogueStats& stats, int found);

// Elements whose picture is a composed entry of the sheet (a base emoji with a badge or a
// tint).
std::vector<const ModelElement*> ComposedPictures(const ContentModel& model,
                                                  const EmojiSheet& sheet);

}  // namespace Varnel
