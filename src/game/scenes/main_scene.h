#pragma once

#include "game/content/scene_names.h"

namespace engine {
class GameObject;
}

namespace Varnel {

struct SceneContext;

struct MainSceneObjects {
    // The in-game debug console's object (inactive; start-up keeps it in development
    // builds and removes it otherwise).
    engine::GameObject* debugConsole = nullptr;
};

// Fills the scene being built with the managers that live in "Main": the view manager,
// the save store, the pools, the content tables, the player and mode records, sound,
// haptics, the connectivity checker and the combination service, which reads the
// player's unlocked elements from the player record.
MainSceneObjects BuildMainScene();

// Composes "Main" once start-up has found its required managers: the scene's context,
// kept by the runtime (a second "Main" composes its own in the same place), and the
// templates of the views built with it. Null, with an error line for each required
// manager missing, when it cannot.
const SceneContext* ComposeMainScene();

}  // namespace Varnel
