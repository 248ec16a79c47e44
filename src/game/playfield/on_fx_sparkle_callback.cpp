/*
 * Ties the end of a sparkle's particles to the highlight state of its piece. Awake takes handles
 * to the piece and to its own object and subscribes to the stopped event; OnDestroy removes that
 * subscription by its token. When the event fires, the object is hidden first and the field's
 * highlight order is updated after.
 */
#include "game/playfield/on_fx_sparkle_callback.h"

#include "engine/core/game_object.h"
#include "framework/touch/particle_system_callback.h"
#include "game/playfield/element_object.h"
#include "game/playfield/element_sorting_order_controller.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/sorting_group.h"

namespace Varnel {

void OnFXSparkleCallback::Awake() {
    _elementObject = gameObject()->GetComponentInParent<ElementObject>();
    _goFX = gameObject();
    if (auto* callback = gameObject()->GetComponent<Korvane::ParticleSystemCallback>()) {
        // The subscriber captures a handle instead of a raw pointer, so a call that comes after
        // this component is freed does nothing.
        engine::Handle<OnFXSparkleCallback> self(this);
        _stoppedToken = callback->EventOnParticleSystemStopped.Subscribe([self] {
            if (OnFXSparkleCallback* sparkle = self.Get()) {
                sparkle->OnParticleSystemStopped();
            }
        });
    }
}

void OnFXSparkleCallback::OnDestroy() {
    if (auto* callback = gameObject()->GetComponent<Korvane::ParticleSystemCallback>()) {
        callback->EventOnParticleSystemStopped.Unsubscribe(_stoppedToken);
    }
}

void OnFXSparkleCallback::OnParticleSystemStopped() {
    if (engine::GameObject* fx = _goFX.Get()) {
        fx->SetActive(false);
    }
    ElementObject* piece = _elementObject.Get();
    GameModeController* field = piece ? piece->Field() : nullptr;
    // A piece that is gone or has no field leaves nothing more to update; the sparkle itself is
    // hidden already.
    if (!field) {
        return;
    }
    ElementSortingOrderController& order = field->HighlightOrder();
    order.UpdateCurHighlightObject(false);
    if (piece != order.LastHighlightObject()) {
        if (SortingGroup* group = piece->GetSortingGroup()) {
            group->sortingOrder = ElementObject::NORMAL_SORTING_ORDER;
        }
    }
}

}  // namespace Varnel
