#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "game/content/element_info.h"
#include "game/content/hot_mode_level_config_so.h"

namespace Varnel {

// Which hot craft level is being played, and the hot craft tables as the mode and its
// screens read them. A manager itself, it reads the content tables from the registry.
class HotModeManager : public Korvane::Singleton<HotModeManager> {
  public:
    // Remembers `id` and switches the play field to the hot craft mode, which starts a new
    // session of that level. Called once "Game" is loaded.
    void PlayLevel(int id);

    // The level `id` of the hot craft table; null when the table lacks it (or is empty).
    const HotModeLevelConfigData* GetLevelConfigData(int id) const;
    const HotModeLevelConfigData* GetCurLevelConfigData() const;
    // The entry of `id` in the hot craft element table; null when absent.
    const ElementInfo* GetElementInfo(std::string_view id) const;

    // 0 until a level is chosen.
    int CurLevel() const { return _curLevel; }
    void SetCurLevel(int id) { _curLevel = id; }

  private:
    friend class Korvane::Singleton<HotModeManager>;
    HotModeManager() = default;

    int _curLevel = 0;
};

}  // namespace Varnel
