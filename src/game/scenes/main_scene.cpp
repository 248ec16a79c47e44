/*
 * Sets up "Main" in two steps. BuildMainScene() puts each manager on an object of its own;
 * ComposeMainScene() then obtains a context from SceneContext::FromRegistry(), stores it in a
 * registry slot and registers the views with it. The two functions share no variables, so the
 * managers must be in place before the second one runs.
 */
#include "game/scenes/main_scene.h"

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/runtime_registry.h"
#include "framework/device/internet_checker.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/pool/pool_manager.h"
#include "framework/save/save_manager.h"
#include "framework/sound/game_sound.h"
#include "framework/sound/sound_manager.h"
#include "framework/views/ui_manager.h"
#include "game/content/all_config.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/scene_context.h"
#include "game/progress/daily_save_data.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/tried_pair_memory.h"
#include "game/progress/user_data.h"
#include "game/progress/uses_left_tracker.h"
#include "game/ui/game_views.h"

namespace Varnel {
namespace {

// Returns the new component, not its object, so that a call can be chained onto it.
template <class T>
T* Place(engine::Runtime& rt, const std::string& name) {
    return rt.CreateGameObject(name)->AddComponent<T>();
}

// The registry slot of the context of "Main".
struct MainSceneContext {};

}  // namespace

MainSceneObjects BuildMainScene() {
    engine::Runtime& rt = *engine::Runtime::Current();
    Place<Korvane::UIManager>(rt, "UIManager");
    Place<Korvane::SaveManager>(rt, "SaveManager");
    Place<Korvane::PoolManager>(rt, "PoolManager");
    Place<AllConfig>(rt, "AllConfig");
    Place<UserData>(rt, "UserData");
    Place<Korvane::SoundManager>(rt, "SoundManager");
    Place<Korvane::GameSound>(rt, "GameSound");
    Place<Korvane::VibrationManager>(rt, "VibrationManager");
    Place<MinigameSaveData>(rt, "MinigameSaveData");
    Place<HotModeSaveData>(rt, "HotModeSaveData");
    Place<TriedPairMemory>(rt, "TriedPairMemory");
    Place<DailySaveData>(rt, "DailySaveData");
    Place<UsesLeftTracker>(rt, "UsesLeftTracker");
    Place<Korvane::InternetChecker>(rt, "InternetChecker");
    // The player record is looked up at each call and not captured, so the manager follows
    // whichever UserData is current then.
    Place<GameManager>(rt, "GameManager")->SetUnlockedElements([]() -> const IUnlockedElements* {
        return UserData::I();
    });

    MainSceneObjects objects;
    objects.debugConsole = rt.CreateGameObject("IngameDebugConsole");
    objects.debugConsole->SetActive(false);
    return objects;
}

const SceneContext* ComposeMainScene() {
    std::optional<SceneContext>& kept =
        engine::CurrentRegistry()->Slot<MainSceneContext, std::optional<SceneContext>>();
    // Emptied first: a context holds references, so it is made anew, never assigned.
    kept.reset();
    // On failure the slot stays empty, so no earlier context lingers in it.
    const std::optional<SceneContext> made = SceneContext::FromRegistry();
    if (!made) {
        return nullptr;
    }
    // The views get the stored copy, because `made` dies on return. The reference holds until the
    // next compose resets the slot.
    const SceneContext& ctx = kept.emplace(*made);
    RegisterGameViews(ctx);
    return &ctx;
}

}  // namespace Varnel
