/*
 * Holds the steps shared by the buttons that lead into a mode: report the tap, check that the mode
 * exists, load the play field, then switch it to the mode. The functions keep no state of their
 * own and work on the context, the views and the current runtime. ChangeGameMode needs a live
 * controller, so it belongs in the callback of LoadGameScene, not after the call.
 */
#include "game/ui/home/mode_entry.h"

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "framework/core/scene_utils.h"
#include "framework/sound/sound_cues.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/view_ids.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/scene_context.h"
#include "game/ui/common/toast_message_ui.h"
#include "services/analytics/game_analytics.h"

namespace Varnel::ModeEntry {

const char* ScreenOf(EGameMode mode) {
    // There is no default label, so a compiler with switch warnings on can point out a new mode
    // that has no screen here.
    switch (mode) {
        case EGameMode::Endless:
            return ViewIds::ENDLESS_MENU;
        case EGameMode::Challenge:
            return ViewIds::CHALLENGE_MODE_MENU_UI;
        case EGameMode::HotMode:
            return ViewIds::HOT_CRAFT_SELECTION_MENU;
        case EGameMode::Daily:
            return ViewIds::DAILY_MENU;
        case EGameMode::None:
            break;
    }
    return "";
}

bool IsModeAvailable(const SceneContext& ctx, EGameMode mode) {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt && rt->IsSceneRegistered(GAME_SCENE) && ctx.viewTemplates.Contains(ScreenOf(mode));
}

bool LoadGameScene(Korvane::UIManager& views, engine::Component& host,
                   const engine::Object* lockHolder, std::function<void()> onLoaded) {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt->IsSceneRegistered(GAME_SCENE)) {
        engine::Log::Error("ModeEntry: this build has no \"", GAME_SCENE, "\" scene");
        return false;
    }
    // On this path `onLoaded` runs before the function returns, with no lock and no routine, so
    // callers must have their own state ready before they call.
    if (engine::Scene* loaded = rt->GetSceneByName(GAME_SCENE); loaded && loaded->isLoaded()) {
        rt->SetActiveScene(loaded);
        if (onLoaded) {
            onLoaded();
        }
        return true;
    }
    views.DisableInteract(lockHolder);
    // The view manager is held by handle because it may be gone when the load ends. The lock is
    // released before `onLoaded`, so the callback starts with touches no longer held by this load.
    auto completed = [lockHolder, views = engine::Handle<Korvane::UIManager>(&views),
                      onLoaded = std::move(onLoaded)] {
        if (views) {
            views->EnableInteract(lockHolder, false);
        }
        if (onLoaded) {
            onLoaded();
        }
    };
    host.StartRoutine(Korvane::SceneUtils::CRLoadSceneAsync(GAME_SCENE, true, true, completed));
    // True means that the load has started, not that it has finished.
    return true;
}

// An empty callback is allowed here. When there is no scene to unload, the callback runs before
// the function returns.
void UnloadGameScene(engine::Component& host, std::function<void()> onUnloaded) {
    if (!engine::Runtime::Current()->GetSceneByName(GAME_SCENE)) {
        if (onUnloaded) {
            onUnloaded();
        }
        return;
    }
    host.StartRoutine(Korvane::SceneUtils::CRUnloadScene(GAME_SCENE, std::move(onUnloaded)));
}

void ChangeGameMode(EGameMode mode) {
    if (GameModeController::IsSingletonAlive()) {
        GameModeController::I()->ChangeGameMode(mode);
        return;
    }
    engine::Log::Error("ModeEntry: no play field controller to enter mode ",
                       static_cast<int>(mode));
}

void SelectMode(const SceneContext& ctx, const std::string& selectValue) {
    ctx.analytics.LogSelectMode(selectValue);
    ctx.sound.PlayButtonClickSFX();
}

void ShowToast(const SceneContext& ctx, const std::string& text) {
    ToastMessageUI::Show(ctx.views, text);
}

bool OpenOrComingSoon(const SceneContext& ctx, const std::string& identifier) {
    if (ctx.viewTemplates.Contains(identifier)) {
        // False can also mean that the template exists but Open gave no view; no toast is shown in
        // that case.
        return ctx.views.Open(identifier) != nullptr;
    }
    ShowToast(ctx, COMING_SOON_TOAST);
    return false;
}

}  // namespace Varnel::ModeEntry
