/*
 * Turns a point into widget hits and answers pointer queries from them. While enabled, a raycaster
 * is registered with the runtime's event system, which calls Raycast to collect hits; the free
 * functions then ask that event system about the pointer's current position.
 */
#include "engine/ui/ui_raycaster.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace engine {

void UiRaycaster::OnEnable() {
    registeredWith_ = Runtime::Current();
    if (registeredWith_) {
        registeredWith_->events().AddRaycaster(this);
    }
}

void UiRaycaster::OnDisable() {
    // Uses the runtime stored by OnEnable, since the current one may have changed or gone by now.
    if (registeredWith_) {
        registeredWith_->events().RemoveRaycaster(this);
        registeredWith_ = nullptr;
    }
}

void UiRaycaster::Raycast(Vec2 canvasPoint, std::vector<RaycastHit>& hits) {
    Canvas* canvas = Canvas::SortingCanvasOf(*gameObject());
    if (!canvas || !IsActiveAndEnabled()) {
        return;
    }
    const int layer = static_cast<int>(canvas->sortingLayer());
    const int order = canvas->sortingOrder();
    WalkUiTree(*canvas->gameObject(), [&](GameObject& object, const UiNodeState& state) {
        if (!state.group.blocksRaycasts || (state.clip && !state.clip->Contains(canvasPoint))) {
            return;
        }
        for (const auto& component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->raycastTarget && graphic->IsActiveAndEnabled() &&
                graphic->HitTest(state.placement, canvasPoint)) {
                // The index is negated so that later widgets come out nearer: index 7 gives -7,
                // ahead of -3 for index 3.
                hits.push_back({&object, layer, order, 0, -static_cast<float>(state.index)});
                // One hit per object is enough, even when it carries several graphics.
                return;
            }
        }
    });
}

bool IsPointerOverUIObject(Runtime& runtime) {
    for (const RaycastHit& hit : runtime.events().RaycastAll(runtime.input().PointerPosition())) {
        // A hit on an object without a Graphic does not count as UI.
        if (hit.object && hit.object->GetComponent<Graphic>()) {
            return true;
        }
    }
    return false;
}

bool IsPointerOverUIObject() {
    Runtime* runtime = Runtime::Current();
    return runtime && IsPointerOverUIObject(*runtime);
}

bool IsPointerOver(Runtime& runtime, const GameObject& object) {
    for (const GameObject* g = runtime.events().TopmostAt(runtime.input().PointerPosition()); g;
         g = g->Parent()) {
        if (g == &object) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
