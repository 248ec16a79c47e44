#pragma once

namespace boot {

// The scene the game starts in.
inline constexpr const char* FIRST_SCENE = "Init";

// Fills the scene being built with the managers that persist across scene loads (ads,
// analytics, remote configuration, notifications and the service start-up) and the InitScreen that
// moves on to "Main".
void BuildFirstScene();

}  // namespace boot
