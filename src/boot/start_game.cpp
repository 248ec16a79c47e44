#include "boot/start_game.h"

#include "boot/first_scene.h"
#include "boot/main_manager.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preference_store.h"
#include "framework/comfort/comfort_settings.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/main_scene.h"
#include "game/ui/common/common_views.h"

namespace boot {

void StartGame(engine::Runtime& rt) {
    // The player's comfort settings live in the preference store for the whole run.
    static auto* comfort = new Korvane::ComfortSettings(engine::PreferenceStore::Shared());
    Korvane::ComfortSettings::Install(comfort);
    // The loading view shows before "Main" is composed; its other views come with it.
    Varnel::RegisterCommonViews();
    rt.RegisterScene(FIRST_SCENE, [](engine::Scene&) { BuildFirstScene(); });
    rt.RegisterScene(Varnel::MAIN_SCENE, [](engine::Scene&) {
        const Varnel::MainSceneObjects objects = Varnel::BuildMainScene();
        engine::Runtime::Current()
            ->CreateGameObject("MainManager")
            ->AddComponent<Varnel::MainManager>()
            ->SetDebugConsole(objects.debugConsole);
    });
    Varnel::GameScene::Register(rt);
    rt.LoadSceneAsync(FIRST_SCENE);
}

}  // namespace boot
