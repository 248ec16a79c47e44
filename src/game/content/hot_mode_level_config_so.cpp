/*
 * Copies the loaded rows into a table keyed by id, cleared on each Init.
 */
#include "game/content/hot_mode_level_config_so.h"

namespace Varnel {

void HotModeLevelConfigSO::Init() {
    _hotModeLevelDic = {};
    for (const HotModeLevelConfigData& row : _datas) {
        _hotModeLevelDic.insert_or_assign(row.Id, row);
    }
}

}  // namespace Varnel
