/*
 * Builds a page of tiles once and refills it as the scroll list reuses the page. Slots are
 * anchored to fractions of the page, so the grid follows the page's size without a layout pass.
 * Tile indices run row by row, and SetData, GetItemAtIndex and GetItemPos all rely on that order.
 */
#include "game/ui/endless/element_cell_view.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "framework/views/view_builder.h"
#include "game/ui/endless/element_item_view.h"

namespace Varnel {

ElementCellView* ElementCellView::Build(engine::GameObject& content, const SceneContext& ctx,
                                        int rows, int columns) {
    engine::GameObject* page = Korvane::ViewBuilder::CreateStretched(content, "Cell");
    auto* view = page->AddComponent<ElementCellView>();
    view->_rectTransform = page->GetComponent<engine::RectTransform>();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // In a grid of three by three, row 1 and column 2 give index 5, whose anchors run from
            // 2/3 to 1 across and from 1/3 to 2/3 down. Both counts must be above zero.
            const int index = row * columns + column;
            engine::GameObject* slot =
                engine::Runtime::Current()->CreateGameObject("Slot " + std::to_string(index), page);
            auto* rect = slot->AddComponent<engine::RectTransform>();
            const float x = static_cast<float>(column) / static_cast<float>(columns);
            const float y = static_cast<float>(row) / static_cast<float>(rows);
            rect->SetAnchors({x, y}, {x + 1.0f / static_cast<float>(columns),
                                      y + 1.0f / static_cast<float>(rows)});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
            view->_items.emplace_back(ElementItemView::Build(*slot, ctx, "Item"));
        }
    }
    return view;
}

void ElementCellView::SetData(const std::vector<std::string>& data, int startingIndex) {
    static const std::string NONE;
    for (int k = 0; k < ItemCount(); ++k) {
        ElementItemView* item = _items[static_cast<size_t>(k)].Get();
        if (!item) {
            continue;
        }
        // With 11 ids and a start of 9, tiles 0 and 1 show ids 9 and 10, and the rest get an empty
        // id, which hides them and clears what the last use of the page left visible.
        const int index = startingIndex + k;
        const bool inside = index >= 0 && index < static_cast<int>(data.size());
        item->SetData(inside ? data[static_cast<size_t>(index)] : NONE);
    }
}

ElementItemView* ElementCellView::GetItemAtIndex(int index) const {
    if (index < 0 || index >= ItemCount()) {
        return nullptr;
    }
    return _items[static_cast<size_t>(index)].Get();
}

// (0, 0) can also be a real position, so check GetItemAtIndex first where the difference matters.
engine::Vec2 ElementCellView::GetItemPos(int index) const {
    const ElementItemView* item = GetItemAtIndex(index);
    return item ? item->WorldPosition() : engine::Vec2{0.0f, 0.0f};
}

}  // namespace Varnel
