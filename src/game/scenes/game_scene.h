#pragma once

#include "game/content/scene_names.h"

namespace engine {
class Runtime;
}

namespace Varnel {

class GameModeController;

// The play field's scene, loaded additively over "Main" when a mode starts and unloaded
// when the player goes home: the play field controller with its holder, spawn area and
// modes, the dot field with its holders, and the raycaster that lets touches reach the
// pieces. The pools, the combination service and the records live in "Main".
namespace GameScene {

// Builds the play field's objects in the scene being built (or the active scene).
GameModeController* Build(engine::Runtime& rt);
// Registers the builder under GAME_SCENE.
void Register(engine::Runtime& rt);

}  // namespace GameScene

}  // namespace Varnel
