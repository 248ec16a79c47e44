/*
 * Passes presses and releases on a piece to the controller of the field it lies on. The piece is
 * looked up among the parents and kept in a handle, and the field is asked from the piece on each
 * event, so a piece without a field ignores touches.
 */
#include "game/playfield/element_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_raycaster.h"
#include "game/playfield/element_object.h"
#include "game/playfield/game_mode_controller.h"

namespace Varnel {

void ElementHandler::Awake() {
    _elementObject = gameObject()->GetComponentInParent<ElementObject>();
}

ElementObject* ElementHandler::Piece() {
    // Searches again when Awake found no piece or the one it found is gone.
    if (!_elementObject) {
        _elementObject = gameObject()->GetComponentInParent<ElementObject>();
    }
    return _elementObject.Get();
}

GameModeController* ElementHandler::Field() {
    ElementObject* piece = Piece();
    return piece ? piece->Field() : nullptr;
}

void ElementHandler::OnPointerEnter() {
    ElementObject* piece = Piece();
    GameModeController* controller = Field();
    if (!controller) {
        return;
    }
    ElementSortingOrderController& order = controller->HighlightOrder();
    if (order.LastHighlightObject() == piece) {
        order.SetLastHighlightObject(nullptr);  // touching it ends its highlight
    }
    controller->StartHoverObject(piece);
}

void ElementHandler::OnPointerExit() {
    if (GameModeController* controller = Field()) {
        controller->EndHoverObject();
    }
}

void ElementHandler::OnPointerDown(engine::PointerEventData&) {
    engine::Runtime* rt = engine::Runtime::Current();
    ElementObject* piece = Piece();
    GameModeController* controller = Field();
    if (engine::IsPointerOverUIObject(*rt) || !controller || !piece) {
        return;
    }
    OnPointerEnter();
    const double now = rt->clock().Time();
    // Presses at 5.00 s and 5.15 s delete the piece, while 5.00 s and 5.30 s pick it up twice.
    // After ForgetTaps the difference is infinite, so the next press is a first tap.
    if (now - _lastClickTime <= _delay) {
        controller->DeleteElement(piece);
        return;
    }
    _lastClickTime = now;
    controller->StartDragObject(piece);
}

void ElementHandler::OnPointerUp(engine::PointerEventData&) {
    GameModeController* controller = Field();
    if (engine::IsPointerOverUIObject(*engine::Runtime::Current()) || !controller) {
        return;
    }
    controller->EndDragObject();
    OnPointerExit();
}

}  // namespace Varnel
