/*
 * Turns five nullable lookups into a struct of references, so code that receives a ModeManagers
 * needs no null checks of its own. One missing manager is enough for an empty optional; a partly
 * filled struct is not returned.
 */
#include "game/playfield/mode_managers.h"

#include "game/content/all_config.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/hot_mode_manager.h"
#include "game/playfield/required_present.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/user_data.h"

namespace Varnel {

std::optional<ModeManagers> ModeManagers::FromRegistry() {
    const AllConfig* allConfig = AllConfig::I();
    GameManager* gameManager = GameManager::I();
    UserData* userData = UserData::I();
    MinigameSaveData* minigameSaveData = MinigameSaveData::I();
    const HotModeManager* hotModeManager = HotModeManager::I();
    // The five results are gathered before the check, so one call can report several missing
    // managers together instead of stopping at the first.
    if (!RequiredPresent({{"AllConfig", allConfig != nullptr},
                          {"GameManager", gameManager != nullptr},
                          {"UserData", userData != nullptr},
                          {"MinigameSaveData", minigameSaveData != nullptr},
                          {"HotModeManager", hotModeManager != nullptr}},
                         "Play field", "no game mode can run")) {
        return std::nullopt;
    }
    return ModeManagers{*allConfig, *gameManager, *userData, *minigameSaveData, *hotModeManager};
}

}  // namespace Varnel
