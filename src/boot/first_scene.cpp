#include "boot/first_scene.h"

#include "engine/core/runtime.h"

namespace boot {

void StartGame(engine::Runtime& rt) {
    rt.RegisterScene(FIRST_SCENE, [&rt](engine::Scene&) { rt.CreateGameObject("Boot"); });
    rt.LoadSceneAsync(FIRST_SCENE);
}

}  // namespace boot
