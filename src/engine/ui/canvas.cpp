/*
 * Draws the UI tree of a canvas and finds which canvas an object is drawn by. Render walks the
 * tree below a canvas that draws itself and passes its sorting values, with each node's placement,
 * alpha and clip, to the enabled graphics.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
    for (const GameObject* g = gameObject()->Parent(); g; g = g->Parent()) {
        if (g->GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::SortingCanvasOf(const GameObject& object) {
    // Starts at the object itself, so the nearest canvas that draws itself wins; nested ones that
    // don't are passed over.
    for (const GameObject* g = &object; g; g = g->Parent()) {
        if (auto* canvas = g->GetComponent<Canvas>(); canvas && canvas->DrawsItself()) {
            return canvas;
        }
    }
    return nullptr;
}

void Canvas::Render(RenderList& list) {
    if (!DrawsItself()) {
        return;  // drawn as part of the canvas above
    }
    WalkUiTree(*gameObject(), [&](GameObject& object, const UiNodeState& state) {
        // Fully transparent nodes add nothing to the list.
        if (state.group.alpha <= 0.0f) {
            return;
        }
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsActiveAndEnabled()) {
                continue;
            }
            graphic->Draw(UiDrawContext{list, sortingLayer_, sortingOrder_, state.placement,
                                        state.group.alpha, state.clip});
        }
    });
}

}  // namespace engine
