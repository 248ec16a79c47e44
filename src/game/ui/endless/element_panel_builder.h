#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Varnel {

class ElementPanelUI;
struct SceneContext;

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
// Its tiles show and drop the elements of `ctx`.
ElementPanelParts BuildElementPanel(engine::GameObject& parent, const SceneContext& ctx);

// The previous and next page buttons in the panel's gutters: they turn its pages (without
// a click sound) and, every frame, grey out while there is no page that way, so every way
// the pages move (flicks, jumps, searches) keeps them true. Lives on the panel's card.
class PanelPageButtons : public engine::Component {
  public:
    engine::Handle<engine::Button> prev;
    engine::Handle<engine::Button> next;
    engine::Handle<ElementPanelUI> panel;

  protected:
    void LateUpdate() override;
};
PanelPageButtons* BuildPanelPageButtons(const ElementPanelParts& panel);

}  // namespace Varnel
