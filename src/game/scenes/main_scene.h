#pragma once

#include "game/content/scene_names.h"

namespace engine {
class GameObject;
}

namespace Varnel {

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

}  // namespace Varnel
