#pragma once

#include <functional>
#include <optional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class GameObject;

// What applies to one object of a UI tree during a walk.
struct UiNodeState {
    UiPlacement placement;
    CanvasGroup::Effect group;
    std::optional<Rect> clip;  // from masks above (and on) the object
    int index = 0;             // position in tree order: later ones are drawn above
};

// Visits the active objects under `root` (itself included) in tree order: an object
// before its children, children in sibling order. Canvases below the root that draw
// themselves are skipped with their subtrees. The walk is the single source of the
// drawing order and of what touches can reach, so both always agree.
void WalkUiTree(GameObject& root,
                const std::function<void(GameObject&, const UiNodeState&)>& visit);

}  // namespace engine
