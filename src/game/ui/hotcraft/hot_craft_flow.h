#pragma once

#include <functional>

namespace engine {
class Component;
}

namespace Korvane {
class UIManager;
}

namespace Varnel::HotCraftFlow {

// Unloads the play field's scene "Game" as a routine of `host`, then runs `then`; at once
// when "Game" is not loaded on its own (the field of a test or the gallery).
void UnloadGameScene(engine::Component& host, std::function<void()> then);

// Opens the hot craft selection screen.
void OpenSelection(Korvane::UIManager& views);

}  // namespace Varnel::HotCraftFlow
