#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/pointer_events.h"

namespace engine {

class Runtime;

// Finds the widgets of a canvas under a point for the event system: every active,
// enabled graphic that is a raycast target, inside the masks above it, and not under a
// canvas group that lets touches through. Later widgets in tree order are nearer.
// Put it on a canvas that draws itself; it registers with the event system while
// enabled.
class UiRaycaster : public Component, public Raycaster {
  public:
    void Raycast(Vec2 canvasPoint, std::vector<RaycastHit>& hits) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Runtime* registeredWith_ = nullptr;
};

// Whether the primary pointer is over a UI widget that takes touches: the same raycast
// that routes pointer events, kept to hits on widgets.
bool IsPointerOverUIObject(Runtime& runtime);
bool IsPointerOverUIObject();  // the current runtime

// Whether the topmost object under the primary pointer is `object` or below it.
bool IsPointerOver(Runtime& runtime, const GameObject& object);

}  // namespace engine
