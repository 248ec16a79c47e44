#pragma once

#include "engine/core/runtime.h"
#include "framework/pool/pool_manager.h"
#include "framework/views/ui_manager.h"
#include "game/content/all_config.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/scene_context.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/user_data.h"

namespace Varnel::testing {

namespace scene_detail {

template <class T>
void PlaceIfMissing(engine::Runtime& rt, const char* name) {
    if (!T::I()) {
        rt.CreateGameObject(name)->AddComponent<T>();
    }
}

}  // namespace scene_detail

// Places the required managers of "Main" that `rt` lacks (records as made, before any
// save is read; no content tables) and returns the context of the runtime's managers:
// what a test hands the screens it builds. Keep it for as long as their views live.
inline SceneContext PlaceSceneContext(engine::Runtime& rt) {
    using scene_detail::PlaceIfMissing;
    PlaceIfMissing<Korvane::UIManager>(rt, "UIManager");
    PlaceIfMissing<AllConfig>(rt, "AllConfig");
    PlaceIfMissing<GameManager>(rt, "GameManager");
    PlaceIfMissing<Korvane::PoolManager>(rt, "PoolManager");
    PlaceIfMissing<UserData>(rt, "UserData");
    PlaceIfMissing<MinigameSaveData>(rt, "MinigameSaveData");
    PlaceIfMissing<HotModeSaveData>(rt, "HotModeSaveData");
    return *SceneContext::FromRegistry();
}

}  // namespace Varnel::testing
