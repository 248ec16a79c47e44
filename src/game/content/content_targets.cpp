/*
 * Compares a content model with the sizes and shapes the content aims at, and adds a warning for
 * each miss. The model is only read, and a missed target stops neither the check it occurs in nor
 * the ones after it. CheckContentTargets runs the checks here along with those for balance,
 * difficulty, the challenge spotlight and name capitals, all writing to the same diagnostics.
 */
#include "game/content/content_targets.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "game/content/all_ages_rules.h"
#include "game/content/content_balance.h"
#include "game/content/content_sources.h"
#include "game/content/level_difficulty.h"
#include "game/content/tier_group.h"

namespace Varnel {
namespace {

// Points at a file as a whole, with 0 in place of a row's line. The file name comes from the first
// row; with no rows there is nothing to take it from, and the fallback steps in.
SourceLine FileOf(const auto& rows, const char* fallback = "") {
    return SourceLine{rows.empty() ? fallback : rows.front().where.file, 0};
}

// Warns when a file holds fewer rows than the content aims at.
void CheckAtLeast(const auto& rows, const char* file, int minimum, const char* what,
                  ContentDiagnostics& diagnostics) {
    const int count = static_cast<int>(rows.size());
    if (count < minimum) {
        diagnostics.Warning(FileOf(rows, file), "",
                            std::to_string(count) + " " + what + "; the content aims at " +
                                std::to_string(minimum));
    }
}

void CheckCatalogue(const ContentModel& model, ContentDiagnostics& diagnostics) {
    const SourceLine elements = FileOf(model.elements);
    const int count = static_cast<int>(model.elements.size());
    CheckAtLeast(model.elements, ContentSources::ELEMENTS, ContentTargets::MIN_ELEMENTS, "elements",
                 diagnostics);
    CheckAtLeast(model.recipes, ContentSources::RECIPES, ContentTargets::MIN_RECIPES, "recipes",
                 diagnostics);
    std::array<int, TIER_GROUP_COUNT> groups{};
    for (const ModelElement& element : model.elements) {
        // Elements outside the bands still raise the total that the shares are measured against.
        if (const auto group = TierGroupOf(element.tier)) {
            ++groups[static_cast<std::size_t>(*group)];
        }
    }
    for (int group = 0; group < TIER_GROUP_COUNT; ++group) {
        const int inGroup = groups[static_cast<std::size_t>(group)];
        // With 210 elements and a share of 8% the limit is 16.8, so 16 in a band warns and 17 does
        // not. An empty catalogue is skipped: it has already been reported as too small, and its
        // rows could not supply a file name.
        if (count > 0 && inGroup < ContentTargets::MIN_TIER_GROUP_SHARE * count) {
            diagnostics.Warning(elements, "tier group " + std::to_string(group),
                                std::to_string(inGroup) + " of " + std::to_string(count) +
                                    " elements; each tier band aims at 8% or more");
        }
    }
}

void CheckLevels(const ContentModel& model, ContentDiagnostics& diagnostics) {
    CheckAtLeast(model.levels, ContentSources::CHALLENGE_LEVELS,
                 ContentTargets::MIN_CHALLENGE_LEVELS, "challenge levels", diagnostics);
    // With no levels the search below would return end iterators, which must not be dereferenced.
    if (model.levels.empty()) {
        return;
    }
    // Finds the lowest and highest level number, because the rows need not be in order. A lone
    // level is both first and last and has to meet both conditions.
    const auto [first, last] = std::minmax_element(
        model.levels.begin(), model.levels.end(),
        [](const auto& a, const auto& b) { return a.data.level < b.data.level; });
    if (first->data.HintStepList.size() != 1) {
        diagnostics.Warning(first->where, std::to_string(first->data.level),
                            "the first level should take a single step");
    }
    if (static_cast<int>(last->data.HintStepList.size()) < ContentTargets::MIN_LAST_LEVEL_STEPS) {
        diagnostics.Warning(last->where, std::to_string(last->data.level),
                            "the last level should take 8 steps or more");
    }
}

// A hint step as a player meets it: the unordered pair and what it makes.
using HintStepKey = std::tuple<std::string, std::string, std::string>;

// Gives nothing unless the step has exactly two ingredients and a result. Sorting the pair makes
// 7+3=12 and 3+7=12 the same key; ids compare as text, which is enough because the order only has
// to be consistent.
std::optional<HintStepKey> KeyOf(const RecipeElement& step) {
    if (step.ElementList.size() != 3) {
        return std::nullopt;
    }
    const auto& [a, b] = std::minmax(step.ElementList[0], step.ElementList[1]);
    return HintStepKey{a, b, step.ElementList[2]};
}

// Falls back to the id when the catalogue does not hold it, so the warning can still be written.
std::string NameOf(const ContentModel& model, const std::string& id) {
    const auto it = std::find_if(model.elements.begin(), model.elements.end(),
                                 [&id](const ModelElement& e) { return e.id == id; });
    return it == model.elements.end() ? id : it->name;
}

// Warns at the first level past the limit, naming every level that uses the step.
void CheckRepeatedHintSteps(const ContentModel& model, ContentDiagnostics& diagnostics) {
    std::map<HintStepKey, std::vector<const ModelChallengeLevel*>> levelsOf;
    for (const ModelChallengeLevel& level : model.levels) {
        std::set<HintStepKey> steps;
        for (const RecipeElement& step : level.data.HintStepList) {
            // The set makes a level count once for a step even if its hints repeat it, so the
            // limit applies to levels and not to uses.
            if (const auto key = KeyOf(step); key && steps.insert(*key).second) {
                levelsOf[*key].push_back(&level);
            }
        }
    }
    for (const auto& [key, levels] : levelsOf) {
        if (static_cast<int>(levels.size()) <= ContentTargets::MAX_LEVELS_PER_HINT_STEP) {
            continue;
        }
        const auto& [a, b, result] = key;
        std::string numbers;
        for (const ModelChallengeLevel* level : levels) {
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(level->data.level);
        }
        // With a limit of 5, index 5 is the sixth level in model order. The size test above
        // guarantees that it exists.
        diagnostics.Warning(
            levels[ContentTargets::MAX_LEVELS_PER_HINT_STEP]->where,
            NameOf(model, a) + " + " + NameOf(model, b) + " = " + NameOf(model, result),
            "hint step of " + std::to_string(levels.size()) + " levels (" + numbers +
                "); a step may serve at most 5");
    }
}

void CheckThemes(const ContentModel& model, ContentDiagnostics& diagnostics) {
    CheckAtLeast(model.themes, ContentSources::HOTCRAFT_LEVELS, ContentTargets::MIN_THEMES,
                 "hot craft themes", diagnostics);
    // A price below zero marks that no theme has been seen yet, which is how the first theme is
    // told apart from the rest.
    int previousPrice = -1;
    for (const ModelHotTheme& theme : model.themes) {
        const std::string id = std::to_string(theme.id);
        const int elements = static_cast<int>(theme.elements.size());
        // Both bounds are allowed values; only counts outside them warn.
        if (elements < ContentTargets::MIN_THEME_ELEMENTS ||
            elements > ContentTargets::MAX_THEME_ELEMENTS) {
            diagnostics.Warning(theme.where, id,
                                std::to_string(elements) + " elements; a theme holds 12 to 40");
        }
        // Compares the number of names only, not which elements they are.
        if (theme.ingameIds.size() != theme.elements.size()) {
            diagnostics.Warning(theme.where, id,
                                "IngameElements should list every element of the theme");
        }
        if (theme.homeIds.size() < 3 || theme.homeIds.size() > 5) {
            diagnostics.Warning(theme.where, id, "HomeElements should hold 3 to 5 names");
        }
        const int starts = static_cast<int>(theme.startIds.size());
        if (starts < ContentTargets::MIN_THEME_STARTS ||
            starts > ContentTargets::MAX_THEME_STARTS) {
            diagnostics.Warning(theme.where, id,
                                "StartElements should hold " +
                                    std::to_string(ContentTargets::MIN_THEME_STARTS) + " to " +
                                    std::to_string(ContentTargets::MAX_THEME_STARTS) + " names");
        }
        // The first theme must be free and each later one dearer than the one before, so 0, 100,
        // 100 warns at the third.
        const bool priceOk =
            previousPrice < 0 ? theme.unlockPrice == 0 : theme.unlockPrice > previousPrice;
        if (!priceOk) {
            diagnostics.Warning(theme.where, id,
                                "unlock prices start at 0 and rise from theme to theme");
        }
        // Updated even after a warning, so each theme is measured against its direct predecessor:
        // 0, 300, 200, 250 warns at 200 but not at 250.
        previousPrice = theme.unlockPrice;
    }
}

}  // namespace

void CheckContentTargets(const ContentModel& model, ContentDiagnostics& diagnostics) {
    CheckCatalogue(model, diagnostics);
    CheckCatalogueBalance(model, diagnostics);
    CheckLevels(model, diagnostics);
    CheckRepeatedHintSteps(model, diagnostics);
    CheckLevelDifficulty(model, diagnostics);
    CheckThemes(model, diagnostics);
    CheckChallengeSpotlight(model, diagnostics);
    CheckNameCapitals(model, diagnostics);
}

}  // namespace Varnel
