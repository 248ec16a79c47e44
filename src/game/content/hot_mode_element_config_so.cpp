/*
 * Copies the element data's dictionary into the public one, emptying that first.
 */
#include "game/content/hot_mode_element_config_so.h"

namespace Varnel {

void HotModeElementDataConfigSO::Init() {
    ElementInfoDic = {};
    for (const auto& [id, info] : _elementData.elementDic) {
        ElementInfoDic.emplace(id, info);
    }
}

}  // namespace Varnel
