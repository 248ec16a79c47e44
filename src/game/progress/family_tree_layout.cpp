#include "game/progress/family_tree_layout.h"

#include <utility>

namespace Varnel {
namespace {

bool IsUnfound(const FamilyTreeUnfound& unfound, int element) {
    return element >= 0 && static_cast<size_t>(element) < unfound.size() &&
           unfound[static_cast<size_t>(element)] != 0;
}

// Whether the line of `element` shows its recipe.
bool ShowsRecipe(const FamilyTreePlan& plan, const FamilyTreeUnfound& unfound, int element) {
    return plan.IsMade(element) && !IsUnfound(unfound, element);
}

// The distinct recipes shown under `element`, each counted once however often it repeats.
int CountRecipes(const FamilyTreePlan& plan, const FamilyTreeUnfound& unfound, int element) {
    std::vector<char> counted(static_cast<size_t>(plan.ElementCount()), 0);
    std::vector<int> pending{element};
    int count = 0;
    while (!pending.empty()) {
        const int next = pending.back();
        pending.pop_back();
        if (!ShowsRecipe(plan, unfound, next) || counted[static_cast<size_t>(next)]) {
            continue;
        }
        counted[static_cast<size_t>(next)] = 1;
        ++count;
        const FamilyTreePlan::Choice& choice = plan.ChoiceOf(next);
        pending.push_back(choice.first);
        pending.push_back(choice.second);
    }
    return count;
}

struct Pending {
    int element;
    int level;
    std::string path;
};

}  // namespace

FamilyTreeLayout LayOutFamilyTree(const FamilyTreePlan& plan, int element,
                                  const FamilyTreeToggles& toggles,
                                  const FamilyTreeUnfound& unfound) {
    FamilyTreeLayout layout;
    if (element < 0 || element >= plan.ElementCount()) {
        return layout;
    }
    layout.depth = plan.ChoiceOf(element).depth;
    layout.recipeCount = CountRecipes(plan, unfound, element);

    // The first line of each element shown, for repeats to point at.
    std::vector<int> firstRow(static_cast<size_t>(plan.ElementCount()), -1);
    std::vector<Pending> pending;
    pending.push_back({element, 0, std::string()});
    while (!pending.empty()) {
        Pending next = std::move(pending.back());
        pending.pop_back();
        const FamilyTreePlan::Choice& choice = plan.ChoiceOf(next.element);
        FamilyTreeRow row;
        row.element = next.element;
        row.level = next.level;
        row.unfound = IsUnfound(unfound, next.element);
        row.made = ShowsRecipe(plan, unfound, next.element);
        row.found = row.made && choice.found;
        int& first = firstRow[static_cast<size_t>(next.element)];
        row.repeat = row.made && first >= 0;
        row.firstRow = row.repeat ? first : -1;
        if (first < 0) {
            first = static_cast<int>(layout.rows.size());
        }
        const auto toggled = toggles.find(next.path);
        row.open = row.made && (toggled != toggles.end() ? toggled->second : !row.repeat);
        row.path = std::move(next.path);
        if (row.open) {
            // Pushed in reverse, so the first ingredient comes out (and shows) first. A
            // chosen recipe only uses elements placed before it, so this always ends.
            pending.push_back({choice.second, row.level + 1, row.path + '1'});
            pending.push_back({choice.first, row.level + 1, row.path + '0'});
        }
        layout.rows.push_back(std::move(row));
    }
    return layout;
}

}  // namespace Varnel
