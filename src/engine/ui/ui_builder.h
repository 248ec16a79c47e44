#pragma once

#include <string>

#include "engine/render/sorting_layer.h"

namespace engine {

class Canvas;
class GameObject;
class Runtime;

// Shorthands for building UI trees in code (view templates, tests).

// An object with a RectTransform under `parent` (the scene root when null).
GameObject* CreateUiObject(Runtime& runtime, std::string name, GameObject* parent = nullptr);

// A canvas that draws itself in `layer` at `order`, with a raycaster so its widgets take
// touches. Under another canvas it overrides that canvas's sorting and fills its parent.
Canvas* CreateCanvas(Runtime& runtime, std::string name, SortingLayer layer, int order = 0,
                     GameObject* parent = nullptr);

}  // namespace engine
