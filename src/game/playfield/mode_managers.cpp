#include "game/playfield/mode_managers.h"

#include <utility>

#include "engine/log.h"
#include "game/content/all_config.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/hot_mode_manager.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/user_data.h"

namespace Varnel {

std::optional<ModeManagers> ModeManagers::FromRegistry() {
    const AllConfig* allConfig = AllConfig::I();
    GameManager* gameManager = GameManager::I();
    UserData* userData = UserData::I();
    MinigameSaveData* minigameSaveData = MinigameSaveData::I();
    const HotModeManager* hotModeManager = HotModeManager::I();
    const std::pair<const char*, bool> present[] = {
        {"AllConfig", allConfig != nullptr},
        {"GameManager", gameManager != nullptr},
        {"UserData", userData != nullptr},
        {"MinigameSaveData", minigameSaveData != nullptr},
        {"HotModeManager", hotModeManager != nullptr},
    };
    // Every one is checked, so the log names all that are missing at once.
    bool complete = true;
    for (const auto& [name, isPresent] : present) {
        if (!isPresent) {
            engine::Log::Error("Play field: the required manager ", name,
                               " is missing; no game mode can run");
            complete = false;
        }
    }
    if (!complete) {
        return std::nullopt;
    }
    return ModeManagers{*allConfig, *gameManager, *userData, *minigameSaveData, *hotModeManager};
}

}  // namespace Varnel
