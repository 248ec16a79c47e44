#pragma once

#include "game/content/content_diagnostics.h"
#include "game/content/content_model.h"

namespace Varnel {

// The goals the authored content is written to (catalogue size, tier spread, number and
// shape of challenge levels and themes). Reported as warnings: the normal build accepts a
// catalogue that misses them, `elemix-content check --strict` does not.
struct ContentTargets {
    static constexpr int MIN_ELEMENTS = 1000;
    static constexpr int MIN_RECIPES = 5000;
    static constexpr double MIN_TIER_GROUP_SHARE = 0.08;
    static constexpr int MIN_CHALLENGE_LEVELS = 60;
    static constexpr int MIN_LAST_LEVEL_STEPS = 8;
    // A hint step met in level after level stops being a discovery and becomes a reflex.
    static constexpr int MAX_LEVELS_PER_HINT_STEP = 5;
    static constexpr int MIN_THEMES = 12;
    static constexpr int MIN_THEME_ELEMENTS = 12;
    static constexpr int MAX_THEME_ELEMENTS = 40;
    // Four generic starters leave a theme's own things (a pirate's wind, a castle's gold)
    // to be made by a stretch; a fifth lets their recipes be believed.
    static constexpr int MIN_THEME_STARTS = 2;
    static constexpr int MAX_THEME_STARTS = 5;
};

void CheckContentTargets(const ContentModel& model, ContentDiagnostics& diagnostics);

}  // namespace Varnel
