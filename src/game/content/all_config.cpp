#include "game/content/all_config.h"

#include "game/content/content_json.h"

namespace Varnel {

bool AllConfig::Load(const std::filesystem::path& dir) {
    return LoadContentTables(dir, _tables);
}

bool AllConfig::Init() {
    if (!_tables.minigameConfig.Init()) {
        return false;
    }
    _tables.hotModeElementConfig.Init();
    _tables.hotModeLevelConfig.Init();
    return true;
}

}  // namespace Varnel
