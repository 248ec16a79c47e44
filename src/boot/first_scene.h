#pragma once

namespace engine {
class Runtime;
}

namespace boot {

// The scene the game starts in.
inline constexpr const char* FIRST_SCENE = "Boot";

// Registers the game's scenes and loads the first one.
void StartGame(engine::Runtime& rt);

}  // namespace boot
