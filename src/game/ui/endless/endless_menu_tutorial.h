#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace Varnel {

class ElementItemView;
class ElementPanelUI;
class UserData;

// The tap-an-element step of the first tutorials: a pointer over the panel's first tile
// and a copy of that tile that can only be tapped. The tap drops the element on the field
// like any tile and ends the tutorials.
class EndlessMenuTutorial : public engine::Component {
  public:
    // `user` holds the tutorial step; it outlives the screen.
    void SetParts(UserData& user, engine::GameObject* tapElementTutorial,
                  ElementItemView* elementView, ElementPanelUI* elementPanelUI);

    ElementItemView* ElementView() const;
    bool IsPointing() const;

  protected:
    void OnEnable() override;

  private:
    void OnTutorialTileTapped();

    UserData* _user = nullptr;
    engine::Handle<engine::GameObject> _goTapElementTutorial;
    engine::Handle<ElementItemView> _elementView;
    engine::Handle<ElementPanelUI> _elementPanelUI;
};

}  // namespace Varnel
