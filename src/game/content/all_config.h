#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/paths.h"
#include "framework/core/singleton.h"
#include "game/content/content_tables.h"

namespace Varnel {

// The low 53 bits of a hash that is saved: exact in any JSON reader.
inline constexpr std::uint64_t SAVED_HASH_MASK = (std::uint64_t{1} << 53) - 1;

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

    // The content files whose table the game cannot run on (missing, unreadable, empty,
    // or the elements without the four starting ones), in file order; empty when every
    // table is usable. Start-up stops on any, before a record is made or saved: a player
    // built or played against a broken table would write wrong progress into the save.
    std::vector<std::string> UnusableTables() const;

    // A fingerprint of every recipe table (the main one and each hot craft theme's):
    // equal for equal tables in any build, never 0, and exact in any JSON reader.
    std::uint64_t RecipeFingerprint() const;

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
