#pragma once

namespace engine {
class GameObject;
}

namespace Varnel {

// The scene the game runs in from start-up on; the play field's scene "Game" is loaded
// on top of it for each mode.
inline constexpr const char* MAIN_SCENE = "Main";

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
