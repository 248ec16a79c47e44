#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/scroll_list.h"
#include "game/ui/element/element_ui_view.h"

namespace engine {
class GameObject;
}

namespace Varnel {

class GameManager;

// One row of the recipe screen: "first + second = result".
class RecipeItemView : public engine::ScrollCellView {
  public:
    static constexpr const char* CELL_IDENTIFIER = "RecipeItem";
    static constexpr float ROW_HEIGHT = 248.0f;

    static RecipeItemView* Create(engine::GameObject& container);

    // `entry`: "ingredient,ingredient,result" of `catalogue`; missing fields leave their
    // card empty.
    void SetData(const GameManager& catalogue, const std::string& entry);

    ElementUIView* Element1() const { return _element1.Get(); }
    ElementUIView* Element2() const { return _element2.Get(); }
    ElementUIView* Element3() const { return _element3.Get(); }

  private:
    engine::Handle<ElementUIView> _element1;
    engine::Handle<ElementUIView> _element2;
    engine::Handle<ElementUIView> _element3;
};

}  // namespace Varnel
