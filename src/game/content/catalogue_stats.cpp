#include "game/content/catalogue_stats.h"

#include <algorithm>
#include <set>

#include "game/content/crafting_closure.h"
#include "game/content/define.h"

namespace Varnel {

CatalogueStats ComputeCatalogueStats(const ContentModel& model) {
    CatalogueStats stats;
    for (const ModelElement& element : model.elements) {
        stats.recipesFor[element.id] = 0;
        stats.usesOf[element.id] = 0;
    }
    for (const ModelRecipe& recipe : model.recipes) {
        ++stats.recipesFor[recipe.result];
        ++stats.usesOf[recipe.first];
        if (recipe.second != recipe.first) {
            ++stats.usesOf[recipe.second];
        }
    }
    const CraftingRounds rounds = CraftFrom(Define::TIER_1_ELEMENTS, model.recipes);
    std::map<int, std::vector<const ModelElement*>> byPicture;
    for (const ModelElement& element : model.elements) {
        if (const auto found = rounds.find(element.id); found != rounds.end()) {
            stats.generation.emplace(element.id, found->second.round);
            stats.discoveryOrder.push_back(&element);
        }
        byPicture[element.symbolIndex].push_back(&element);
    }
    std::stable_sort(stats.discoveryOrder.begin(), stats.discoveryOrder.end(),
                     [&stats](const ModelElement* a, const ModelElement* b) {
                         return stats.generation.at(a->id) < stats.generation.at(b->id);
                     });
    stats.distinctPictures = static_cast<int>(byPicture.size());
    for (auto& [index, elements] : byPicture) {
        if (elements.size() > 1) {
            stats.sharedPictures.emplace(index, std::move(elements));
        }
    }
    return stats;
}

double PairSuccessChance(const ContentModel& model, const CatalogueStats& stats, int found) {
    const int count = std::min<int>(found, static_cast<int>(stats.discoveryOrder.size()));
    if (count <= 0) {
        return 0.0;
    }
    std::set<std::pair<std::string, std::string>> pairs;
    for (const ModelRecipe& recipe : model.recipes) {
        pairs.emplace(std::min(recipe.first, recipe.second), std::max(recipe.first, recipe.second));
    }
    int making = 0;
    int total = 0;
    for (int i = 0; i < count; ++i) {
        for (int j = i; j < count; ++j) {
            const std::string& a = stats.discoveryOrder[i]->id;
            const std::string& b = stats.discoveryOrder[j]->id;
            making += pairs.contains({std::min(a, b), std::max(a, b)}) ? 1 : 0;
            ++total;
        }
    }
    return static_cast<double>(making) / total;
}

std::vector<const ModelElement*> ComposedPictures(const ContentModel& model,
                                                  const EmojiSheet& sheet) {
    std::vector<const ModelElement*> composed;
    for (const ModelElement& element : model.elements) {
        if (sheet.IsComposed(element.symbolIndex)) {
            composed.push_back(&element);
        }
    }
    return composed;
}

}  // namespace Varnel
