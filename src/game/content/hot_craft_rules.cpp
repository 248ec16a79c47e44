/*
 * Compares hot craft themes with the main catalogue and with each other, by recipe conflicts,
 * recipe counts and depth. MainPairs indexes the main recipes by ingredient name, because themes
 * are matched to the catalogue by name and not by id. StatsWith combines that index with CraftFrom
 * to fill ThemeStats. CheckHotCraftThemes turns the figures into errors and warnings and
 * HotCraftReport turns them into JSON, both walking the themes in price order with one shared
 * MainPairs.
 */
#include "game/content/hot_craft_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "game/content/crafting_closure.h"
#include "game/content/theme_picture_rules.h"

namespace Varnel {
namespace {

std::string Lowercase(std::string text) {
    // Folds ASCII A to Z only; other bytes, including those of multi-byte UTF-8 characters, pass
    // through unchanged.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
    });
    return text;
}

// Puts the smaller name first so that both orders share a key: fire with air and air with fire
// both give air, a line break, then fire.
std::string PairKey(const std::string& a, const std::string& b) {
    return std::min(a, b) + "\n" + std::max(a, b);
}

// The main catalogue by name: the result name of each pair of ingredient names.
class MainPairs {
  public:
    explicit MainPairs(const ContentModel& model) {
        std::unordered_map<std::string, std::string> names;
        for (const ModelElement& element : model.elements) {
            names.emplace(element.id, element.name);
        }
        for (const ModelRecipe& recipe : model.recipes) {
            // The first recipe for a pair wins. An id without an element reads as an empty name
            // through operator[].
            _results.emplace(
                PairKey(Lowercase(names[recipe.first]), Lowercase(names[recipe.second])),
                names[recipe.result]);
        }
    }

    // The main result of the two names, or empty when the main catalogue does not pair them.
    std::string ResultOf(const std::string& first, const std::string& second) const {
        const auto found = _results.find(PairKey(Lowercase(first), Lowercase(second)));
        return found == _results.end() ? std::string() : found->second;
    }

  private:
    std::unordered_map<std::string, std::string> _results;
};

std::vector<ThemeConflict> ConflictsOf(const ModelHotTheme& theme, const MainPairs& main) {
    std::unordered_map<std::string, std::string> names;
    for (const ModelElement& element : theme.elements) {
        names.emplace(element.id, element.name);
    }
    std::vector<ThemeConflict> conflicts;
    for (const ModelRecipe& recipe : theme.recipes) {
        // These references stay valid although the next operator[] calls may insert, because
        // rehashing an unordered_map does not move its elements.
        const std::string& first = names[recipe.first];
        const std::string& second = names[recipe.second];
        const std::string& result = names[recipe.result];
        const std::string mainResult = main.ResultOf(first, second);
        // A pair the main catalogue lacks is free for the theme, and a difference in letter case
        // alone is no conflict.
        if (!mainResult.empty() && Lowercase(mainResult) != Lowercase(result)) {
            // Holds the address of the recipe inside theme, so the theme must outlive the
            // conflict; CheckHotCraftThemes compares that address to find the recipe again.
            conflicts.push_back({&recipe, first, second, result, mainResult});
        }
    }
    return conflicts;
}

ThemeStats StatsWith(const ModelHotTheme& theme, const MainPairs& main) {
    ThemeStats stats;
    stats.elements = static_cast<int>(theme.elements.size());
    stats.recipes = static_cast<int>(theme.recipes.size());
    stats.recipesPerElement =
        stats.elements == 0 ? 0.0 : static_cast<double>(stats.recipes) / stats.elements;
    // Starting elements are not made in play: 40 elements with 5 starts leave 35, so 49 recipes
    // give 1.4 each. A theme of nothing but starts gives 0 instead of dividing by zero.
    const int made = stats.elements - static_cast<int>(theme.startIds.size());
    stats.recipesPerMadeElement = made <= 0 ? 0.0 : static_cast<double>(stats.recipes) / made;
    const CraftingRounds rounds = CraftFrom(theme.startIds, theme.recipes);
    // Depth is the latest round among the in-game elements; those that cannot be reached are left
    // out.
    for (const std::string& id : theme.ingameIds) {
        if (const auto found = rounds.find(id); found != rounds.end()) {
            stats.depth = std::max(stats.depth, found->second.round);
        }
    }
    stats.price = theme.unlockPrice;
    stats.conflicts = ConflictsOf(theme, main);
    return stats;
}

// The themes ordered by price (then by table order).
std::vector<const ModelHotTheme*> ByPrice(const ContentModel& model) {
    std::vector<const ModelHotTheme*> themes;
    for (const ModelHotTheme& theme : model.themes) {
        themes.push_back(&theme);
    }
    // A stable sort keeps themes of equal price in table order.
    std::stable_sort(themes.begin(), themes.end(),
                     [](const auto* a, const auto* b) { return a->unlockPrice < b->unlockPrice; });
    return themes;
}

std::string Describe(const ThemeConflict& conflict) {
    return conflict.first + " + " + conflict.second + " = " + conflict.themeResult +
           " (the main game makes " + conflict.mainResult + ")";
}

}  // namespace

ThemeStats ThemeStatsOf(const ModelHotTheme& theme, const ContentModel& model) {
    return StatsWith(theme, MainPairs(model));
}

void CheckHotCraftThemes(const ContentModel& model, ContentDiagnostics& diagnostics) {
    const MainPairs main(model);
    // Greatest depth among the themes visited so far. Depths 4, 6, 5, 6 in price order warn on the
    // third alone, since equal depth passes. No round lies below the starting 0, so the first
    // theme cannot warn with an empty name.
    int deepestCheaper = 0;
    std::string deepestCheaperName;
    for (const ModelHotTheme* theme : ByPrice(model)) {
        const std::string id = std::to_string(theme->id);
        const ThemeStats stats = StatsWith(*theme, main);
        for (const ThemeConflict& conflict : stats.conflicts) {
            if (!conflict.recipe->differsOnPurpose) {
                diagnostics.Error(conflict.recipe->where, id,
                                  "conflicts with the main catalogue: " + Describe(conflict) +
                                      "; change it or mark it DiffersFromMain");
            }
        }
        for (const ModelRecipe& recipe : theme->recipes) {
            const bool conflicting =
                std::any_of(stats.conflicts.begin(), stats.conflicts.end(),
                            [&](const ThemeConflict& c) { return c.recipe == &recipe; });
            // A mark silences the conflict error, so one with no conflict behind it would hide a
            // conflict that appears later.
            if (recipe.differsOnPurpose && !conflicting) {
                diagnostics.Warning(recipe.where, id,
                                    "marked DiffersFromMain but the main catalogue does not "
                                    "make anything else of this pair");
            }
        }
        // The small margin keeps a ratio equal to the floor from failing through floating-point
        // rounding. The message states the floor as fixed text, so the constant and the text must
        // change together.
        if (stats.recipesPerMadeElement + 1e-9 < HotCraftTargets::MIN_RECIPES_PER_MADE_ELEMENT) {
            diagnostics.Warning(
                theme->where, id,
                std::to_string(stats.recipes) + " recipes for " +
                    std::to_string(stats.elements - static_cast<int>(theme->startIds.size())) +
                    " elements made in play; a theme offers at least 1.4 per "
                    "element it makes");
        }
        if (stats.depth < deepestCheaper) {
            diagnostics.Warning(theme->where, id,
                                "depth " + std::to_string(stats.depth) +
                                    " is below that of the cheaper theme " + deepestCheaperName +
                                    " (" + std::to_string(deepestCheaper) +
                                    "); depth rises with the price");
        } else {
            deepestCheaper = stats.depth;
            deepestCheaperName = theme->themeName;
        }
    }
    CheckThemePictures(model, diagnostics);
}

nlohmann::ordered_json HotCraftReport(const ContentModel& model) {
    const MainPairs main(model);
    nlohmann::ordered_json themes = nlohmann::ordered_json::array();
    for (const ModelHotTheme* theme : ByPrice(model)) {
        const ThemeStats stats = StatsWith(*theme, main);
        nlohmann::ordered_json conflicts = nlohmann::ordered_json::array();
        // Marked conflicts are listed too, with the flag telling them apart from those the check
        // treats as errors.
        for (const ThemeConflict& conflict : stats.conflicts) {
            conflicts.push_back(
                {{"recipe", Describe(conflict)}, {"marked", conflict.recipe->differsOnPurpose}});
        }
        // Ratios are rounded to two decimals, 50 / 35 becoming 1.43, and ordered_json keeps the
        // keys in the order written here.
        themes.push_back(
            {{"id", theme->id},
             {"name", theme->themeName},
             {"elements", stats.elements},
             {"recipes", stats.recipes},
             {"recipesPerElement", std::round(stats.recipesPerElement * 100) / 100},
             {"recipesPerMadeElement", std::round(stats.recipesPerMadeElement * 100) / 100},
             {"depth", stats.depth},
             {"price", stats.price},
             {"conflicts", conflicts}});
    }
    return themes;
}

}  // namespace Varnel
