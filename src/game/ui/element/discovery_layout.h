#pragma once

namespace engine {
class GameObject;
}

namespace Varnel {

class ElementUIView;

// An element with the recipe that made it: the element's large card on top, and under it
// its two ingredients joined to it by a line.
struct DiscoveryParts {
    ElementUIView* result = nullptr;
    ElementUIView* first = nullptr;
    ElementUIView* second = nullptr;
    engine::GameObject* line = nullptr;  // the line and the "+" between the ingredients
};

// Lays the parts out from the top of `body` (a popup's body, ElementLook::RECIPE_ROW_SIZE
// wide or wider). Height used: DISCOVERY_HEIGHT.
inline constexpr float DISCOVERY_HEIGHT = 660.0f;
DiscoveryParts CreateDiscoveryLayout(engine::GameObject& body);

}  // namespace Varnel
