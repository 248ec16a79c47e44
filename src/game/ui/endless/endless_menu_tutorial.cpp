/*
 * Sets up and ends the step of the tutorial in which the player taps an element. SetParts stores
 * the parts and hooks the tile's click, so it has to run before OnEnable can show anything. Each
 * time the object is enabled, OnEnable checks the player's stored step, lays the tutorial tile
 * over the panel's first tile and shows the pointer. The tap on the tile then moves the stored
 * step on and switches this object off.
 */
#include "game/ui/endless/endless_menu_tutorial.h"

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/ui/rect_transform.h"
#include "framework/touch/hold_clickable_button.h"
#include "game/content/define.h"
#include "game/progress/user_data.h"
#include "game/ui/endless/element_cell_view.h"
#include "game/ui/endless/element_item_view.h"
#include "game/ui/endless/element_panel_ui.h"

namespace Varnel {
namespace {

constexpr int TAP_TUTORIAL_INDEX = 2;

}  // namespace

void EndlessMenuTutorial::SetParts(UserData& user, engine::GameObject* tapElementTutorial,
                                   ElementItemView* elementView, ElementPanelUI* elementPanelUI) {
    _user = &user;
    _goTapElementTutorial = tapElementTutorial;
    _elementView = elementView;
    _elementPanelUI = elementPanelUI;
    // The tutorial tile can only be tapped: the tap still drops the element (the tile's
    // own listener), then ends the tutorial.
    if (Korvane::HoldClickableButton* hold = elementView ? elementView->HoldButton() : nullptr) {
        // With the hold listener gone, a long press on the tile no longer reaches it.
        hold->RemoveHoldClickedListener();
        engine::Handle<EndlessMenuTutorial> self(this);
        hold->OnClicked.Subscribe(
            engine::IfAlive(self, &EndlessMenuTutorial::OnTutorialTileTapped));
    }
}

ElementItemView* EndlessMenuTutorial::ElementView() const {
    return _elementView.Get();
}

bool EndlessMenuTutorial::IsPointing() const {
    const engine::GameObject* pointer = _goTapElementTutorial.Get();
    return pointer && pointer->activeSelf();
}

void EndlessMenuTutorial::OnEnable() {
    // Hidden first, so that each early return below leaves no pointer on screen and IsPointing
    // answers false.
    if (engine::GameObject* pointer = _goTapElementTutorial.Get()) {
        pointer->SetActive(false);
    }
    if (!_user || _user->TutorialIndex() != TAP_TUTORIAL_INDEX) {
        return;
    }
    ElementPanelUI* panel = _elementPanelUI.Get();
    ElementCellView* firstPage = panel ? panel->PageAt(0) : nullptr;
    const ElementItemView* firstTile = firstPage ? firstPage->GetItemAtIndex(0) : nullptr;
    ElementItemView* tile = _elementView.Get();
    // An empty panel has no tile to copy, so the step is skipped for this enabling.
    if (!firstTile || !firstTile->HasElement() || !tile) {
        return;
    }
    // Laid over the panel's first tile, same size, same element.
    auto* rect = tile->gameObject()->GetComponent<engine::RectTransform>();
    const engine::Rect target =
        engine::RectTransform::PlacementOf(*firstTile->gameObject()).CanvasBounds();
    const engine::Rect parent =
        engine::RectTransform::PlacementOf(*tile->gameObject()->Parent()).CanvasBounds();
    // With anchors and pivot at zero the anchored position is a plain offset from the parent's
    // corner: a target at x 300 in a parent at x 100 lands at 200.
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetAnchoredPosition({target.x - parent.x, target.y - parent.y});
    rect->SetSizeDelta({target.w, target.h});
    tile->SetData(firstTile->Id());
    if (engine::GameObject* pointer = _goTapElementTutorial.Get()) {
        pointer->SetActive(true);
    }
}

void EndlessMenuTutorial::OnTutorialTileTapped() {
    // This handler is subscribed only in SetParts, after _user is set, so the pointer needs no
    // check.
    _user->SetTutorialIndex(Define::END_TUTORIAL_INDEX);
    _user->SetDataChanged(true);
    gameObject()->SetActive(false);
}

}  // namespace Varnel
