/*
 * Checks a loaded content model and writes each problem to the diagnostics, leaving the model
 * unchanged. A short-lived Validator indexes the elements by id, and its checks then share that
 * index for tiers and display names. Reachable elements, solvable levels and winnable themes all
 * rest on CraftFrom, while hint steps are looked up in the built recipe table instead of the
 * model. Two further rule sets run last over the whole model.
 */
#include "game/content/content_validator.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "game/content/all_ages_rules.h"
#include "game/content/crafting_closure.h"
#include "game/content/define.h"
#include "game/content/hot_craft_rules.h"
#include "game/content/recipe_helper.h"

namespace Varnel {
namespace {

bool IsStarter(const std::string& id) {
    const auto& starters = Define::TIER_1_ELEMENTS;
    return std::find(starters.begin(), starters.end(), id) != starters.end();
}

class Validator {
  public:
    Validator(const ContentModel& model, const ContentTables& tables,
              ContentDiagnostics& diagnostics)
        : _model(model), _tables(tables), _diagnostics(diagnostics) {
        // emplace keeps the first element when an id occurs twice. The pointers refer into
        // model.elements, which must not change while the Validator lives.
        for (const ModelElement& element : model.elements) {
            _elements.emplace(element.id, &element);
        }
    }

    void Run() {
        // CheckStarters takes the file name from the first element, so an empty catalogue skips
        // both element checks; levels and themes are still checked.
        if (!_model.elements.empty()) {
            CheckStarters();
            CheckReachableAndTiers();
        }
        CheckLevelNumbers();
        for (const ModelChallengeLevel& level : _model.levels) {
            CheckLevel(level);
        }
        for (const ModelHotTheme& theme : _model.themes) {
            CheckTheme(theme);
        }
        CheckHotCraftThemes(_model, _diagnostics);
        CheckAllAgesNames(_model, _diagnostics);
    }

  private:
    std::string NameOf(const std::string& id) const {
        // An unknown id is shown as itself, so a message can be built even for a broken reference.
        const auto found = _elements.find(id);
        return found == _elements.end() ? id : found->second->name;
    }

    void CheckStarters() {
        const SourceLine file{_model.elements.front().where.file, 0};
        for (const std::string& id : Define::TIER_1_ELEMENTS) {
            const auto found = _elements.find(id);
            if (found == _elements.end()) {
                _diagnostics.Error(file, id, "starting element " + id + " is missing");
            } else if (found->second->tier != 1) {
                _diagnostics.Error(found->second->where, id, "starting elements are tier 1");
            }
        }
        for (const ModelRecipe& recipe : _model.recipes) {
            if (IsStarter(recipe.result)) {
                _diagnostics.Error(
                    recipe.where, recipe.result,
                    "a starting element (" + NameOf(recipe.result) + ") is never a recipe result");
            }
        }
    }

    // Takes the higher ingredient tier of each recipe, then the lowest of these per result; an
    // element's tier must exceed that figure. Recipes of tiers 1 + 3 and 2 + 2 give 3 and 2, so
    // the lowest is 2: tier 3 passes and tier 2 is an error.
    void CheckReachableAndTiers() {
        const CraftingRounds reached = CraftFrom(Define::TIER_1_ELEMENTS, _model.recipes);
        std::unordered_map<std::string, int> bestIngredientTier;
        for (const ModelRecipe& recipe : _model.recipes) {
            const auto a = _elements.find(recipe.first);
            const auto b = _elements.find(recipe.second);
            if (a == _elements.end() || b == _elements.end()) {
                continue;
            }
            const int ingredients = std::max(a->second->tier, b->second->tier);
            auto [best, isNew] = bestIngredientTier.emplace(recipe.result, ingredients);
            if (!isNew) {
                best->second = std::min(best->second, ingredients);
            }
        }
        for (const ModelElement& element : _model.elements) {
            if (IsStarter(element.id)) {
                continue;
            }
            if (!reached.contains(element.id)) {
                _diagnostics.Error(
                    element.where, element.id,
                    element.name + " cannot be made from Water, Fire, Earth and Air");
                continue;
            }
            const int lowest = bestIngredientTier.at(element.id);
            if (element.tier <= lowest) {
                _diagnostics.Error(
                    element.where, element.id,
                    "tier " + std::to_string(element.tier) +
                        " is not above the ingredients of any of its recipes (lowest "
                        "ingredient tier " +
                        std::to_string(lowest) + ")");
            }
        }
    }

    void CheckLevelNumbers() {
        // Sorted by number for the gap check below. The first level to use a number stays, and
        // each later one is reported with that earlier line.
        std::map<int, const ModelChallengeLevel*> byNumber;
        for (const ModelChallengeLevel& level : _model.levels) {
            const auto [earlier, isNew] = byNumber.emplace(level.data.level, &level);
            if (!isNew) {
                _diagnostics.Error(level.where, std::to_string(level.data.level),
                                   "level number already used on line " +
                                       std::to_string(earlier->second->where.line));
            }
        }
        int expected = 1;
        for (const auto& [number, level] : byNumber) {
            if (number != expected) {
                _diagnostics.Error(
                    level->where, std::to_string(number),
                    "levels run 1..N without gaps; expected level " + std::to_string(expected));
            }
            // Resuming from the number found gives one error per gap: levels 1, 2, 5, 6 report 5
            // (expected 3), and 6 then passes.
            expected = number + 1;
        }
    }

    void CheckLevel(const ModelChallengeLevel& level) {
        const MinigameConfigData& data = level.data;
        const std::string id = std::to_string(data.level);
        auto error = [&](const std::string& message) {
            _diagnostics.Error(level.where, id, message);
        };
        const std::set<std::string> start(data.elementIdList.begin(), data.elementIdList.end());
        // With the target already in hand there is nothing to craft, so the level gets just this
        // error.
        if (start.contains(data.targetElementId)) {
            error("target " + data.targetElementName + " is already a starting element");
            return;
        }
        // An unsolvable level does not return here, so mistakes in its hint steps show up in the
        // same run.
        if (!CraftFrom(data.elementIdList, _model.recipes).contains(data.targetElementId)) {
            error("unsolvable: " + data.targetElementName + " cannot be made from " +
                  data.elementListString);
        }
        // Returning here also keeps back() after the loop from being called on an empty list.
        if (data.HintStepList.empty()) {
            error("no hint steps");
            return;
        }
        // Elements in hand as the hints are followed: the starting set plus the results of earlier
        // steps.
        std::set<std::string> have = start;
        const RecipeDic& usedIn = _tables.recipeUsedInConfig.RecipeData().recipeDic;
        for (std::size_t i = 0; i < data.HintStepList.size(); ++i) {
            const std::vector<std::string>& step = data.HintStepList[i].ElementList;
            // A step is read as first ingredient, second ingredient, result, and is numbered from
            // 1 in messages.
            const std::string label = "hint step " + std::to_string(i + 1) + " (" +
                                      NameOf(step[0]) + " + " + NameOf(step[1]) + " = " +
                                      NameOf(step[2]) + ")";
            for (int k = 0; k < 2; ++k) {
                if (!have.contains(step[k])) {
                    error(label + ": " + NameOf(step[k]) +
                          " is neither a starting element nor made by an earlier step");
                }
            }
            const std::optional<std::string> made =
                RecipeHelper::GetRecipeResult(step[0], step[1], usedIn);
            // An empty optional never equals a string, so a pair without a result fails here too.
            if (made != step[2]) {
                error(label + ": not a recipe of the catalogue (the pair makes " +
                      (RecipeHelper::IsCombination(made) ? NameOf(*made) : std::string("nothing")) +
                      ")");
            }
            // Added even when the step was wrong, so one mistake is not repeated as an error in
            // each later step that uses the result.
            have.insert(step[2]);
        }
        if (data.HintStepList.back().ElementList[2] != data.targetElementId) {
            error("the last hint step does not make the target " + data.targetElementName);
        }
    }

    void CheckTheme(const ModelHotTheme& theme) {
        const std::string id = std::to_string(theme.id);
        auto error = [&](const std::string& message) {
            _diagnostics.Error(theme.where, id, message);
        };
        if (theme.startIds.empty() || theme.ingameIds.empty()) {
            error("a theme needs StartElements and IngameElements");
            return;
        }
        // Crafts with the theme's own recipes, so a pair known to the main catalogue alone does
        // not help here.
        const CraftingRounds reached = CraftFrom(theme.startIds, theme.recipes);
        for (const std::string& target : theme.ingameIds) {
            if (!reached.contains(target)) {
                error("not winnable: in-game element " + target +
                      " cannot be made from the starting elements with the theme's recipes");
            }
        }
        // The reached total includes the starting elements, while ingameIds counts a repeated id
        // each time. With 11 reached and 12 listed, this total is reported besides any target
        // named above.
        if (reached.size() < theme.ingameIds.size()) {
            error("not winnable: the starting elements reach only " +
                  std::to_string(reached.size()) + " of the " +
                  std::to_string(theme.ingameIds.size()) + " in-game elements");
        }
    }

    const ContentModel& _model;
    const ContentTables& _tables;
    ContentDiagnostics& _diagnostics;
    std::unordered_map<std::string, const ModelElement*> _elements;
};

}  // namespace

void ValidateContent(const ContentModel& model, const ContentTables& tables,
                     ContentDiagnostics& diagnostics) {
    Validator(model, tables, diagnostics).Run();
}

}  // namespace Varnel
