#include "game/content/content_balance.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "game/content/catalogue_stats.h"
#include "game/content/define.h"

namespace Varnel {
namespace {

bool IsStarter(const std::string& id) {
    const auto& starters = Define::TIER_1_ELEMENTS;
    return std::find(starters.begin(), starters.end(), id) != starters.end();
}

std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100.0);
    return text;
}

void CheckPictures(const CatalogueStats& stats, ContentDiagnostics& diagnostics) {
    for (const auto& [index, elements] : stats.sharedPictures) {
        std::string others;
        for (std::size_t i = 1; i < elements.size(); ++i) {
            others += (i > 1 ? ", " : "") + elements[i]->name;
        }
        diagnostics.Warning(elements.front()->where, elements.front()->id,
                            elements.front()->name + " shares its picture " +
                                elements.front()->emoji + " with " + others +
                                "; every element needs a picture of its own");
    }
}

void CheckIngredientShare(const ContentModel& model, const CatalogueStats& stats,
                          ContentDiagnostics& diagnostics) {
    const double recipes = static_cast<double>(model.recipes.size());
    if (recipes == 0) {
        return;
    }
    for (const ModelElement& element : model.elements) {
        const double share = stats.usesOf.at(element.id) / recipes;
        if (share > BalanceRules::MAX_INGREDIENT_SHARE) {
            diagnostics.Warning(element.where, element.id,
                                element.name + " is an ingredient of " +
                                    std::to_string(stats.usesOf.at(element.id)) + " recipes (" +
                                    Percent(share) + "); no ingredient may pass 3%");
        }
    }
}

void CheckDeadEnds(const ContentModel& model, const CatalogueStats& stats,
                   ContentDiagnostics& diagnostics) {
    int deadEnds = 0;
    for (const ModelElement& element : model.elements) {
        if (stats.usesOf.at(element.id) > 0) {
            continue;
        }
        ++deadEnds;
        if (element.tier < BalanceRules::DEAD_END_FREE_BELOW_TIER && !element.markedFinal) {
            diagnostics.Warning(element.where, element.id,
                                element.name + " (tier " + std::to_string(element.tier) +
                                    ") is used by no recipe; below tier 60 only marked finals may");
        }
    }
    const int count = static_cast<int>(model.elements.size());
    if (count > 0 && deadEnds > BalanceRules::MAX_DEAD_END_SHARE * count) {
        diagnostics.Warning(SourceLine{model.elements.front().where.file, 0}, "",
                            std::to_string(deadEnds) + " of " + std::to_string(count) +
                                " elements are used by no recipe; at most 10% may be");
    }
}

void CheckRecipeCounts(const ContentModel& model, const CatalogueStats& stats,
                       ContentDiagnostics& diagnostics) {
    for (const ModelElement& element : model.elements) {
        const int recipes = stats.recipesFor.at(element.id);
        if (!IsStarter(element.id) && !element.markedOneRecipe &&
            recipes < BalanceRules::MIN_RECIPES_PER_ELEMENT) {
            diagnostics.Warning(element.where, element.id,
                                element.name + " has " + std::to_string(recipes) +
                                    " recipe(s); every element needs 2 unless marked one-recipe");
        }
    }
}

void CheckStarterPairs(const ContentModel& model, ContentDiagnostics& diagnostics) {
    std::set<std::pair<std::string, std::string>> pairs;
    for (const ModelRecipe& recipe : model.recipes) {
        pairs.emplace(std::min(recipe.first, recipe.second), std::max(recipe.first, recipe.second));
    }
    const SourceLine where{model.recipes.empty() ? "" : model.recipes.front().where.file, 0};
    const auto& starters = Define::TIER_1_ELEMENTS;
    for (std::size_t i = 0; i < starters.size(); ++i) {
        for (std::size_t j = i; j < starters.size(); ++j) {
            const auto& [a, b] = std::minmax(starters[i], starters[j]);
            if (!pairs.contains({a, b})) {
                diagnostics.Warning(where, a + "+" + b,
                                    "this pair of starting elements makes nothing");
            }
        }
    }
}

}  // namespace

void CheckCatalogueBalance(const ContentModel& model, ContentDiagnostics& diagnostics) {
    if (model.elements.empty()) {
        return;
    }
    const CatalogueStats stats = ComputeCatalogueStats(model);
    CheckPictures(stats, diagnostics);
    CheckIngredientShare(model, stats, diagnostics);
    CheckDeadEnds(model, stats, diagnostics);
    CheckRecipeCounts(model, stats, diagnostics);
    CheckStarterPairs(model, diagnostics);
}

}  // namespace Varnel
