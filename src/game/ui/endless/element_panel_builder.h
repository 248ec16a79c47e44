#pragma once

namespace engine {
class GameObject;
}

namespace Varnel {

class ElementPanelUI;

// The element panel's template: a rounded card docked at the bottom of `parent` with the
// search field, the page grid (three rows of three tiles) between two side gutters for the
// screen's page buttons, and the page dots. The card itself is the panel's holder, the
// part that rises above the on-screen keyboard.
struct ElementPanelParts {
    ElementPanelUI* panel = nullptr;
    engine::GameObject* holder = nullptr;
    // Where the previous and next page buttons go (left and right of the grid).
    engine::GameObject* leftGutter = nullptr;
    engine::GameObject* rightGutter = nullptr;
};
ElementPanelParts BuildElementPanel(engine::GameObject& parent);

}  // namespace Varnel
