/*
 * Tracks the piece highlighted last through a handle and counts the running highlights; the two
 * are changed separately, so callers keep them in step.
 */
#include "game/playfield/element_sorting_order_controller.h"

#include "game/playfield/element_object.h"

namespace Varnel {

ElementObject* ElementSortingOrderController::LastHighlightObject() const {
    return _lastHighlightObject.Get();
}

void ElementSortingOrderController::SetLastHighlightObject(ElementObject* elementObject) {
    if (!elementObject) {
        if (ElementObject* previous = _lastHighlightObject.Get()) {
            previous->ResetState();
        }
    }
    // Passing another piece only moves the handle: the earlier one is not reset here.
    _lastHighlightObject = elementObject;
}

void ElementSortingOrderController::UpdateCurHighlightObject(bool isHighlight) {
    if (isHighlight) {
        ++_curHighlightObject;
    } else if (_curHighlightObject > 0) {
        --_curHighlightObject;
    }
}

}  // namespace Varnel
