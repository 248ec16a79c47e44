/*
 * Looks a name up by linear scan, clearing the id first so a null table leaves it empty.
 */
#include "game/content/game_editor_tool.h"

namespace Varnel {

void GameEditorTool::GenerateIdByName() {
    _id.clear();
    if (!_configSO) {
        return;
    }
    for (const auto& [id, info] : _configSO->ElementData().elementDic) {
        if (info.name == _name) {
            _id = id;
            return;
        }
    }
}

}  // namespace Varnel
