#pragma once

#include <filesystem>

#include "engine/paths.h"
#include "framework/core/singleton.h"
#include "game/content/content_tables.h"

namespace Varnel {

// The content assets of the game, placed in the "Main" scene: the element table, the two
// recipe tables and the three level tables.
class AllConfig : public Korvane::SingletonMono<AllConfig> {
  public:
    // Reads the generated tables (a missing or broken file is logged and stays empty).
    bool Load(const std::filesystem::path& dir = engine::Paths::ContentDir());
    // Hands the component its assets, as the scene does.
    void SetTables(ContentTables tables) { _tables = std::move(tables); }

    const RecipeCreatedByDataSO& RecipeCreatedByConfig() const {
        return _tables.recipeCreatedConfig;
    }
    const RecipeUsedInDataSO& RecipeUsedInConfig() const { return _tables.recipeUsedInConfig; }
    const ElementDataSO& ElementConfig() const { return _tables.elementConfig; }

    // Builds the level tables in this order: challenge levels, hot craft elements, hot
    // craft levels. A challenge level listed twice stops it there (false): the hot craft
    // tables are then left unbuilt. Called once at start-up, before any mode is entered.
    bool Init();

    // Empty until Init().
    const Varnel::MinigameConfigDic& MinigameConfigDic() const {
        return _tables.minigameConfig.MinigameConfigDic();
    }
    const ElementDic& HotModeElementConfigDic() const {
        return _tables.hotModeElementConfig.ElementInfoDic;
    }
    const HotModeLevelDic& HotModeLevelConfigDic() const {
        return _tables.hotModeLevelConfig.HotModeLevelDic();
    }

  private:
    ContentTables _tables;
};

}  // namespace Varnel
