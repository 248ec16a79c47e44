#pragma once

namespace engine {
class Runtime;
}

namespace boot {

// Installs the player's comfort settings, registers every view template and the game's
// three scenes (the first scene, "Main" and the play field's "Game"), then loads the
// first scene.
void StartGame(engine::Runtime& rt);

}  // namespace boot
