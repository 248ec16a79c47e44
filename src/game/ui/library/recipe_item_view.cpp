/*
 * Shows one recipe as a row of three element cards, built once by Create and filled from a
 * comma-separated entry by SetData.
 */
#include "game/ui/library/recipe_item_view.h"

#include <vector>

#include "engine/core/game_object.h"
#include "framework/views/view_builder.h"
#include "game/content/tsv_reader.h"
#include "game/ui/element/element_look.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/recipe_row.h"

namespace Varnel {

RecipeItemView* RecipeItemView::Create(engine::GameObject& container) {
    // As wide as the 1080 reference canvas; the recipe itself is centred inside at its own size.
    engine::GameObject* go = Korvane::ViewBuilder::CreateRect(container, "Cell", {0.0f, 0.0f}, {},
                                                              {1080.0f, ROW_HEIGHT});
    auto* item = go->AddComponent<RecipeItemView>();
    item->cellIdentifier = CELL_IDENTIFIER;
    const RecipeRowParts row = CreateRecipeRow(*Korvane::ViewBuilder::CreateRect(
        *go, "Recipe", Korvane::ViewBuilder::CENTER, {}, ElementLook::RECIPE_ROW_SIZE));
    item->_element1 = row.first;
    item->_element2 = row.second;
    item->_element3 = row.result;
    return item;
}

void RecipeItemView::SetData(const GameManager& catalogue, const std::string& entry) {
    const std::vector<std::string> fields = SplitCellList(entry, ',');
    // Guards against short entries: "a,b" fills the two ingredients and passes an empty id for the
    // result, where plain indexing would read past the end.
    auto field = [&fields](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    SetViewData(_element1, catalogue, field(0));
    SetViewData(_element2, catalogue, field(1));
    SetViewData(_element3, catalogue, field(2));
}

}  // namespace Varnel
