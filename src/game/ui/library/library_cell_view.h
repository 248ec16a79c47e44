#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/scroll_list.h"

namespace engine {
class GameObject;
}

namespace Varnel {

class ElementUIView;
class GameManager;
class UsesLeftTracker;
class UsesLeftBadge;

// One row of the library grid: up to three tiles, filled from the left.
class LibraryCellView : public engine::ScrollCellView {
  public:
    static constexpr int TILES_PER_ROW = 3;
    static constexpr const char* CELL_IDENTIFIER = "LibraryCell";

    // A row under the list's content.
    static LibraryCellView* Create(engine::GameObject& container);

    // Tile k shows datas[startingIndex + k] of `catalogue`, or nothing past the end, with
    // what is left to find from it by `usesLeft` (no badge without one); a tap on it runs
    // `onTap` with its id.
    void SetData(const GameManager& catalogue, const std::vector<std::string>& datas,
                 int startingIndex, UsesLeftTracker* usesLeft,
                 const std::function<void(const std::string&)>& onTap);

    // The active tile with the smallest index from 1 up (the second tile of a row of two
    // or more); null when tiles 1.. are all hidden.
    ElementUIView* GetLastRowCell() const;
    ElementUIView* Tile(int index) const;
    // Tile k's "more to find" badge.
    UsesLeftBadge* Badge(int index) const;
    int TileCount() const { return static_cast<int>(_rowCellViews.size()); }

  private:
    std::vector<engine::Handle<ElementUIView>> _rowCellViews;
    std::vector<engine::Handle<UsesLeftBadge>> _badges;
};

}  // namespace Varnel
