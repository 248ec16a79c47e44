/*
 * Indexes the challenge rows by level number, starting from an empty table on each call; the
 * return value tells whether the whole list went in.
 */
#include "game/content/minigame_config_so.h"

#include "engine/log.h"

namespace Varnel {

bool MinigameConfigSO::Init() {
    _minigameConfigDic = {};
    for (const MinigameConfigData& row : _datas) {
        if (!_minigameConfigDic.emplace(row.level, row).second) {
            engine::Log::Error("Challenge level ", row.level,
                               " is listed twice; levels after it are not loaded");
            return false;
        }
    }
    return true;
}

}  // namespace Varnel
