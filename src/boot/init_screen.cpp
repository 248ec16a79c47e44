/*
 * Holds the first scene for WAIT_SECONDS in a routine, then asks the runtime to load MAIN_SCENE
 * asynchronously in single mode.
 */
#include "boot/init_screen.h"

#include "engine/core/runtime.h"
#include "game/scenes/main_scene.h"

namespace Varnel {

void InitScreen::Start() {
    StartRoutine(LoadMain());
}

engine::Routine InitScreen::LoadMain() {
    co_await engine::WaitForSeconds{WAIT_SECONDS};
    engine::Runtime::Current()->LoadSceneAsync(MAIN_SCENE, engine::LoadSceneMode::Single);
}

}  // namespace Varnel
