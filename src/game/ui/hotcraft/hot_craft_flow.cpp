/*
 * Unloads the play field and opens the theme selection as separate steps, joined by the caller's
 * callback.
 */
#include "game/ui/hotcraft/hot_craft_flow.h"

#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "framework/core/scene_utils.h"
#include "framework/views/ui_manager.h"
#include "game/content/scene_names.h"
#include "game/content/view_ids.h"

namespace Varnel::HotCraftFlow {

// `then` must hold a function, since the direct path calls it without a test.
void UnloadGameScene(engine::Component& host, std::function<void()> then) {
    if (!engine::Runtime::Current()->GetSceneByName(GAME_SCENE)) {
        then();
        return;
    }
    host.StartRoutine(Korvane::SceneUtils::CRUnloadScene(GAME_SCENE, std::move(then)));
}

void OpenSelection(Korvane::UIManager& views) {
    views.Open(ViewIds::HOT_CRAFT_SELECTION_MENU);
}

}  // namespace Varnel::HotCraftFlow
