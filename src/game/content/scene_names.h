#pragma once

namespace Varnel {

// The game's scenes: "Main" from start-up on, and the play field's "Game", loaded on top
// of it for each mode.
inline constexpr const char* MAIN_SCENE = "Main";
inline constexpr const char* GAME_SCENE = "Game";

}  // namespace Varnel
