#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/progress/family_tree_plan.h"

namespace Varnel {

// One line of a family tree read top to bottom: an element, indented by its level, with
// the two it is made from on the lines under it while it is open.
struct FamilyTreeRow {
    int element = -1;  // index in the plan's pair index
    int level = 0;     // 0 for the tree's own element
    // The way down from the top: one '0' (first ingredient) or '1' (second) per level. It
    // names the line across layouts, so a line opened by the player stays open.
    std::string path;
    bool made = false;     // has a recipe: can open
    bool open = false;     // its ingredients follow
    bool repeat = false;   // shown higher up already: starts closed
    int firstRow = -1;     // for a repeat, the line where it first shows
    bool found = false;    // made the way the player made it
    bool unfound = false;  // the player has not made it yet: shown without its recipe
};

// Lines the player opened (true) or closed (false), by path; any other line follows the
// default: open where its element first shows, closed where it repeats.
using FamilyTreeToggles = std::unordered_map<std::string, bool>;

// By element index, non-zero where the player has not made the element yet: its line shows
// the element but neither its recipe nor anything under it, so the tree never gives away
// what the hints sell. Empty (or shorter than the plan): every recipe shows.
using FamilyTreeUnfound = std::vector<char>;

struct FamilyTreeLayout {
    std::vector<FamilyTreeRow> rows;
    int depth = -1;       // of the whole tree (its element's plan depth); -1 unreachable
    int recipeCount = 0;  // distinct recipes the whole tree shows
};

// The lines to show for `element`: a pure function of the plan and the toggles. Cost
// grows with the lines shown, never with the tree fully unfolded.
FamilyTreeLayout LayOutFamilyTree(const FamilyTreePlan& plan, int element,
                                  const FamilyTreeToggles& toggles = {},
                                  const FamilyTreeUnfound& unfound = {});

}  // namespace Varnel
