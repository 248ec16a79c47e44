/*
 * Converts the id-based content model into the tables the game loads. BuildRecipeTables indexes
 * recipes by ingredient and by result, and serves both the main catalogue and each hot craft
 * theme. BuildContentTables assembles everything from copies, so the model itself stays as it was.
 */
#include "game/content/content_table_builder.h"

#include <algorithm>
#include <unordered_map>

#include "game/content/tier_group.h"

namespace Varnel {
namespace {

// The separator goes in only when text is already there, so there is none at either end: recipes
// 5+7=12 and 5+5=9 under key 5 become two entries with a single separator between them.
void AppendEntry(std::string& recipes, const ModelRecipe& recipe) {
    if (!recipes.empty()) {
        recipes += RecipeUsedInDataSO::SEMICOLON;
    }
    recipes += recipe.first + RecipeUsedInDataSO::COMMA + recipe.second +
               RecipeUsedInDataSO::COMMA + recipe.result;
}

ElementData ToElementData(const std::vector<ModelElement>& elements) {
    ElementData data;
    for (const ModelElement& element : elements) {
        // When an id comes up again, the later element replaces the earlier one.
        data.elementDic.insert_or_assign(
            element.id, ElementInfo{element.symbolIndex, element.name, element.tier});
    }
    return data;
}

ElementDataSO BuildElementTable(const std::vector<ModelElement>& elements) {
    TierGroupDic groups;
    for (int group = 0; group < TIER_GROUP_COUNT; ++group) {
        groups[group] = 0;
    }
    for (const ModelElement& element : elements) {
        if (const std::optional<int> group = TierGroupOf(element.tier)) {
            ++groups[*group];
        }
    }
    // The total counts every element, also those whose tier lies in no band and which the groups
    // therefore miss.
    return ElementDataSO(static_cast<int>(elements.size()), ToElementData(elements),
                         std::move(groups));
}

}  // namespace

RecipeTables BuildRecipeTables(const std::vector<ModelElement>& elements,
                               const std::vector<ModelRecipe>& recipes) {
    // Entries are first collected in hash maps, whose order is arbitrary; the walk over the
    // elements below sets the key order. Text under an id that is not among the elements is
    // dropped there.
    std::unordered_map<std::string, std::string> usedIn;
    std::unordered_map<std::string, std::string> createdBy;
    for (const ModelRecipe& recipe : recipes) {
        AppendEntry(usedIn[recipe.first], recipe);
        if (recipe.second != recipe.first) {
            AppendEntry(usedIn[recipe.second], recipe);
        }
        AppendEntry(createdBy[recipe.result], recipe);
    }
    RecipeTables tables;
    for (const ModelElement& element : elements) {
        // An element without recipes gets no key at all, not an empty text. Ids must be unique,
        // because the text is moved out at the first visit.
        if (auto found = usedIn.find(element.id); found != usedIn.end()) {
            tables.usedIn.insert_or_assign(element.id, std::move(found->second));
        }
        if (auto found = createdBy.find(element.id); found != createdBy.end()) {
            tables.createdBy.insert_or_assign(element.id, std::move(found->second));
        }
    }
    return tables;
}

ContentTables BuildContentTables(const ContentModel& model) {
    ContentTables tables;
    tables.elementConfig = BuildElementTable(model.elements);
    RecipeTables recipes = BuildRecipeTables(model.elements, model.recipes);
    tables.recipeUsedInConfig.SetRecipeData(RecipeUsedInInfo{std::move(recipes.usedIn)});
    // The count is that of the recipes, not of the keys, since several recipes may share one
    // result.
    tables.recipeCreatedConfig = RecipeCreatedByDataSO(
        static_cast<int>(model.recipes.size()), RecipeCreatedByInfo{std::move(recipes.createdBy)});

    std::vector<MinigameConfigData> levels;
    for (const ModelChallengeLevel& level : model.levels) {
        levels.push_back(level.data);
    }
    // Levels with the same number keep their order from the model.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const auto& a, const auto& b) { return a.level < b.level; });
    tables.minigameConfig.OnSynced(std::move(levels));

    std::vector<HotModeElementConfigData> hotRows;
    std::vector<ModelElement> hotElements;
    std::vector<HotModeLevelConfigData> themes;
    for (const ModelHotTheme& theme : model.themes) {
        for (const ModelElement& element : theme.elements) {
            hotRows.push_back(
                HotModeElementConfigData{element.id, element.emoji, element.name, element.tier});
            // Elements of all themes go into one shared lookup, so an id used by two themes ends
            // up with the later theme's data.
            hotElements.push_back(element);
        }
        // Built from this theme's elements and recipes alone, so a pair from another theme or the
        // main catalogue yields nothing here.
        RecipeTables own = BuildRecipeTables(theme.elements, theme.recipes);
        HotModeLevelConfigData level;
        level.Id = theme.id;
        level.ThemeName = theme.themeName;
        level.HomeElementList = theme.homeIds;
        level.IngameElementList = theme.ingameIds;
        level.StartElementList = theme.startIds;
        level.RecipeUsedInData = std::move(own.usedIn);
        level.RecipeCreatedByData = std::move(own.createdBy);
        level.UnlockPrice = theme.unlockPrice;
        level.ThemeSprite = theme.themeSymbolIndex;
        level.HomeElementListString = theme.homeText;
        level.IngameElementListString = theme.ingameText;
        level.StartElementListString = theme.startText;
        level.ThemeColors = theme.themeColors;
        // Themes keep the model's order; unlike the levels, they are not sorted.
        themes.push_back(std::move(level));
    }
    tables.hotModeElementConfig.OnSynced(std::move(hotRows));
    tables.hotModeElementConfig.SetElementData(ToElementData(hotElements));
    tables.hotModeLevelConfig.OnSynced(std::move(themes));
    return tables;
}

}  // namespace Varnel
