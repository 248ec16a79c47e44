#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/content/all_ages_policy.h"
#include "game/content/content_diagnostics.h"
#include "game/content/minigame_config_so.h"

namespace Varnel {

// The marks of element_marks.tsv, column Mark.
struct ElementMark {
    static constexpr const char* FINAL = "final";
    static constexpr const char* ONE_RECIPE = "one-recipe";
    // hotcraft_marks.tsv: a theme element named like a main element but drawn its own way.
    static constexpr const char* VARIANT = "variant";
};

// The authored content with names already turned into ids, each row remembering its line,
// so that every later check can point at the row it is about.
struct ModelElement {
    SourceLine where;
    std::string id;
    std::string name;
    int symbolIndex = 0;
    std::string emoji;
    int tier = 0;
    // Designer marks (element_marks.tsv): a deliberate final, that no recipe uses, and an
    // element that is meant to have a single recipe.
    bool markedFinal = false;
    bool markedOneRecipe = false;
    bool markedVariant = false;  // theme elements only
};

struct ModelRecipe {
    SourceLine where;
    std::string first;
    std::string second;
    std::string result;
    // A theme's recipe that means to differ from what the main catalogue makes of the pair.
    bool differsOnPurpose = false;
};

struct ModelChallengeLevel {
    SourceLine where;
    MinigameConfigData data;
};

struct ModelHotTheme {
    SourceLine where;
    int id = 0;
    std::string themeName;
    int themeSymbolIndex = 0;
    int unlockPrice = 0;
    std::vector<std::string> homeIds;
    std::vector<std::string> ingameIds;
    std::vector<std::string> startIds;
    std::string homeText;
    std::string ingameText;
    std::string startText;
    std::vector<std::string> themeColors;  // "#RRGGBB", two or three
    std::vector<ModelElement> elements;
    std::vector<ModelRecipe> recipes;
};

struct ContentModel {
    std::vector<ModelElement> elements;
    std::vector<ModelRecipe> recipes;
    std::vector<ModelChallengeLevel> levels;
    std::vector<ModelHotTheme> themes;
    AllAgesPolicy allAges;
};

}  // namespace Varnel
