/*
 * Builds UI objects in code, with CreateCanvas layered on CreateUiObject so that the RectTransform
 * is in place before it is stretched and before the canvas and raycaster are added.
 */
#include "engine/ui/ui_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycaster.h"

namespace engine {

GameObject* CreateUiObject(Runtime& runtime, std::string name, GameObject* parent) {
    GameObject* object = runtime.CreateGameObject(std::move(name), parent);
    object->AddComponent<RectTransform>();
    return object;
}

Canvas* CreateCanvas(Runtime& runtime, std::string name, SortingLayer layer, int order,
                     GameObject* parent) {
    GameObject* object = CreateUiObject(runtime, std::move(name), parent);
    object->GetComponent<RectTransform>()->StretchToParent();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSorting(layer, order);
    // With a parent, the canvas sorts by its own layer and order rather than an outer canvas's.
    canvas->SetOverrideSorting(parent != nullptr);
    object->AddComponent<UiRaycaster>();
    return canvas;
}

}  // namespace engine
