#pragma once

#include "game/content/element_data_so.h"
#include "game/content/hot_mode_element_config_so.h"
#include "game/content/hot_mode_level_config_so.h"
#include "game/content/minigame_config_so.h"
#include "game/content/recipe_tables.h"

namespace Varnel {

// The six authored content assets, as the content builder makes them and the game loads
// them.
struct ContentTables {
    ElementDataSO elementConfig;
    RecipeUsedInDataSO recipeUsedInConfig;
    RecipeCreatedByDataSO recipeCreatedConfig;
    MinigameConfigSO minigameConfig;
    HotModeElementDataConfigSO hotModeElementConfig;
    HotModeLevelConfigSO hotModeLevelConfig;
};

}  // namespace Varnel
