/*
 * Remembers the chosen hot craft level and looks up entries in the hot craft config tables. Each
 * lookup searches the AllConfig table again and gives null for an absent key, so callers must
 * check the result.
 */
#include "game/playfield/hot_mode_manager.h"

#include <string>

#include "engine/log.h"
#include "game/content/all_config.h"
#include "game/playfield/game_mode_controller.h"

namespace Varnel {

void HotModeManager::PlayLevel(int id) {
    // Stored before the mode change, so a lookup of the current level already answers for `id`
    // while the mode is entered.
    _curLevel = id;
    // The play field is not a manager of "Main": it exists only while "Game" is loaded.
    if (GameModeController* field = GameModeController::I()) {
        field->ChangeGameMode(EGameMode::HotMode);
    } else {
        engine::Log::Error("HotModeManager: no play field to play hot craft level ", id, " on");
    }
}

const HotModeLevelConfigData* HotModeManager::GetLevelConfigData(int id) const {
    const HotModeLevelDic& levels = AllConfig::I()->HotModeLevelConfigDic();
    const auto found = levels.find(id);
    return found == levels.end() ? nullptr : &found->second;
}

const HotModeLevelConfigData* HotModeManager::GetCurLevelConfigData() const {
    return GetLevelConfigData(_curLevel);
}

const ElementInfo* HotModeManager::GetElementInfo(std::string_view id) const {
    const ElementDic& elements = AllConfig::I()->HotModeElementConfigDic();
    const auto found = elements.find(id);
    return found == elements.end() ? nullptr : &found->second;
}

}  // namespace Varnel
