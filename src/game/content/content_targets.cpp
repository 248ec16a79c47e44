#include "game/content/content_targets.h"

#include <algorithm>
#include <array>

#include "game/content/tier_group.h"

namespace Varnel {
namespace {

SourceLine FileOf(const auto& rows) {
    return rows.empty() ? SourceLine{} : SourceLine{rows.front().where.file, 0};
}

void CheckCatalogue(const ContentModel& model, ContentDiagnostics& diagnostics) {
    const SourceLine elements = FileOf(model.elements);
    const int count = static_cast<int>(model.elements.size());
    if (count < ContentTargets::MIN_ELEMENTS) {
        diagnostics.Warning(elements, "",
                            std::to_string(count) + " elements; the catalogue aims at " +
                                std::to_string(ContentTargets::MIN_ELEMENTS));
    }
    const int recipes = static_cast<int>(model.recipes.size());
    if (recipes < ContentTargets::MIN_RECIPES) {
        diagnostics.Warning(FileOf(model.recipes), "",
                            std::to_string(recipes) + " recipes; the catalogue aims at " +
                                std::to_string(ContentTargets::MIN_RECIPES));
    }
    std::array<int, TIER_GROUP_COUNT> groups{};
    for (const ModelElement& element : model.elements) {
        if (const auto group = TierGroupOf(element.tier)) {
            ++groups[static_cast<std::size_t>(*group)];
        }
    }
    for (int group = 0; group < TIER_GROUP_COUNT; ++group) {
        const int inGroup = groups[static_cast<std::size_t>(group)];
        if (count > 0 && inGroup < ContentTargets::MIN_TIER_GROUP_SHARE * count) {
            diagnostics.Warning(elements, "tier group " + std::to_string(group),
                                std::to_string(inGroup) + " of " + std::to_string(count) +
                                    " elements; each tier band aims at 8% or more");
        }
    }
}

void CheckLevels(const ContentModel& model, ContentDiagnostics& diagnostics) {
    const int count = static_cast<int>(model.levels.size());
    if (count < ContentTargets::MIN_CHALLENGE_LEVELS) {
        diagnostics.Warning(FileOf(model.levels), "",
                            std::to_string(count) + " challenge levels; the mode aims at " +
                                std::to_string(ContentTargets::MIN_CHALLENGE_LEVELS));
    }
    if (model.levels.empty()) {
        return;
    }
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

void CheckThemes(const ContentModel& model, ContentDiagnostics& diagnostics) {
    const int count = static_cast<int>(model.themes.size());
    if (count < ContentTargets::MIN_THEMES) {
        diagnostics.Warning(FileOf(model.themes), "",
                            std::to_string(count) + " hot craft themes; the mode aims at " +
                                std::to_string(ContentTargets::MIN_THEMES));
    }
    int previousPrice = -1;
    for (const ModelHotTheme& theme : model.themes) {
        const std::string id = std::to_string(theme.id);
        const int elements = static_cast<int>(theme.elements.size());
        if (elements < ContentTargets::MIN_THEME_ELEMENTS ||
            elements > ContentTargets::MAX_THEME_ELEMENTS) {
            diagnostics.Warning(theme.where, id,
                                std::to_string(elements) + " elements; a theme holds 12 to 40");
        }
        if (theme.ingameIds.size() != theme.elements.size()) {
            diagnostics.Warning(theme.where, id,
                                "IngameElements should list every element of the theme");
        }
        if (theme.homeIds.size() < 3 || theme.homeIds.size() > 5) {
            diagnostics.Warning(theme.where, id, "HomeElements should hold 3 to 5 names");
        }
        if (theme.startIds.size() < 2 || theme.startIds.size() > 4) {
            diagnostics.Warning(theme.where, id, "StartElements should hold 2 to 4 names");
        }
        const bool priceOk =
            previousPrice < 0 ? theme.unlockPrice == 0 : theme.unlockPrice > previousPrice;
        if (!priceOk) {
            diagnostics.Warning(theme.where, id,
                                "unlock prices start at 0 and rise from theme to theme");
        }
        previousPrice = theme.unlockPrice;
    }
}

}  // namespace

void CheckContentTargets(const ContentModel& model, ContentDiagnostics& diagnostics) {
    CheckCatalogue(model, diagnostics);
    CheckLevels(model, diagnostics);
    CheckThemes(model, diagnostics);
}

}  // namespace Varnel
