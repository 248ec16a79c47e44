#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"

namespace Korvane::SceneUtils {

// Loads `sceneName` (added to the loaded scenes, or replacing them), optionally makes
// it the active scene at the end of the load's frame, then runs the completion.
// An empty name logs "Invalid sceneName: " and ends without completion.
engine::Routine CRLoadSceneAsync(std::string sceneName, bool isAdditive, bool setActive,
                                 std::function<void()> onLoadSceneCompleted);
// Unloads `sceneName`, checking once per frame until done, then runs the completion.
engine::Routine CRUnloadScene(std::string sceneName, std::function<void()> onUnloadSceneCompleted);

}  // namespace Korvane::SceneUtils
