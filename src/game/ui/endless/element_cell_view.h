#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_list.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Varnel {

class ElementItemView;
struct SceneContext;

// One page of the element panel: a grid of tiles (three rows of three), a recycled cell of
// the panel's scroll list.
class ElementCellView : public engine::ScrollCellView {
  public:
    static constexpr const char* CELL_IDENTIFIER = "ElementCellView";

    // A page of `rows` x `columns` tiles of `ctx` under the scroll list's content.
    static ElementCellView* Build(engine::GameObject& content, const SceneContext& ctx, int rows,
                                  int columns);

    // Tile k shows the id at startingIndex + k, or nothing past the end of `data`.
    void SetData(const std::vector<std::string>& data, int startingIndex);
    // Null outside the page.
    ElementItemView* GetItemAtIndex(int index) const;
    // World position of tile `index`; (0, 0) outside the page.
    engine::Vec2 GetItemPos(int index) const;
    int ItemCount() const { return static_cast<int>(_items.size()); }

  private:
    engine::Handle<engine::RectTransform> _rectTransform;
    std::vector<engine::Handle<ElementItemView>> _items;
};

}  // namespace Varnel
