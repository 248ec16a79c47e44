/*
 * Builds and fills one row of the library grid. Create lays out a fixed set of tiles, each with
 * its own badge, and SetData later maps a slice of the id list onto them. Tiles and badges sit in
 * two parallel vectors, so one index reaches both. Tile and Badge return null for an index out of
 * range, and SetData checks for that before it touches either.
 */
#include "game/ui/library/library_cell_view.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/views/view_builder.h"
#include "game/progress/uses_left_tracker.h"
#include "game/ui/element/element_look.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/library/library_look.h"
#include "game/ui/library/uses_left_badge.h"

namespace Varnel {
namespace {

constexpr int HIDDEN = -1;  // a badge count that hides the badge

}  // namespace

LibraryCellView* LibraryCellView::Create(engine::GameObject& container) {
    engine::GameObject* go = Korvane::ViewBuilder::CreateRect(
        container, "Cell", {0.0f, 0.0f}, {},
        {engine::Canvas::REFERENCE_SIZE.x, ElementLook::LIBRARY_ROW_HEIGHT});
    auto* cell = go->AddComponent<LibraryCellView>();
    cell->cellIdentifier = CELL_IDENTIFIER;
    const engine::Vec2 tile = ElementLook::LIBRARY_TILE_SIZE;
    const float step = tile.x + LibraryLook::TILE_GAP;
    for (int k = 0; k < TILES_PER_ROW; ++k) {
        // Centres the row on x = 0: with three tiles, k = 0, 1, 2 gives -step, 0 and +step.
        const float x = (static_cast<float>(k) - (TILES_PER_ROW - 1) * 0.5f) * step;
        ElementUIView* view = ElementUIView::Create(
            *go, "Tile" + std::to_string(k), Korvane::ViewBuilder::CENTER, {x, 0.0f}, tile,
            {.emojiSize = ElementLook::CARD_EMOJI_SIZE, .nameSize = ElementLook::CARD_NAME_SIZE});
        cell->_rowCellViews.push_back(view);
        // Pushed in the same pass as the tile, which keeps badge k on tile k.
        cell->_badges.push_back(UsesLeftBadge::Create(*view->gameObject()));
    }
    return cell;
}

void LibraryCellView::SetData(const GameManager& catalogue, const std::vector<std::string>& datas,
                              int startingIndex, UsesLeftTracker* usesLeft,
                              const std::function<void(const std::string&)>& onTap) {
    for (int k = 0; k < TileCount(); ++k) {
        ElementUIView* tile = Tile(k);
        if (!tile) {
            continue;
        }
        const int index = startingIndex + k;
        UsesLeftBadge* badge = Badge(k);
        // With 7 ids and a start of 6, tile 0 shows the last id and tiles 1 and 2 are cleared.
        // Clearing them explicitly keeps a refilled row from showing earlier elements.
        if (index < 0 || index >= static_cast<int>(datas.size())) {
            tile->SetData(catalogue, std::string());
            if (badge) {
                badge->Show(HIDDEN);
            }
            continue;
        }
        const std::string id = datas[static_cast<size_t>(index)];
        if (badge) {
            badge->Show(usesLeft ? usesLeft->CountFor(id) : HIDDEN);
        }
        // The callback runs long after this call returns, so it holds its own copies of `onTap`
        // and `id`.
        tile->SetData(catalogue, id, [onTap, id] {
            if (onTap) {
                onTap(id);
            }
        });
    }
}

ElementUIView* LibraryCellView::GetLastRowCell() const {
    ElementUIView* found = nullptr;
    // Walks down without stopping, so the last match written is the one with the smallest index.
    // Tile 0 is never considered.
    for (int k = TileCount() - 1; k >= 1; --k) {
        ElementUIView* tile = Tile(k);
        if (tile && tile->IsShown()) {
            found = tile;
        }
    }
    return found;
}

UsesLeftBadge* LibraryCellView::Badge(int index) const {
    if (index < 0 || index >= static_cast<int>(_badges.size())) {
        return nullptr;
    }
    return _badges[static_cast<size_t>(index)].Get();
}

ElementUIView* LibraryCellView::Tile(int index) const {
    if (index < 0 || index >= TileCount()) {
        return nullptr;
    }
    return _rowCellViews[static_cast<size_t>(index)].Get();
}

}  // namespace Varnel
