#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/pointer_events.h"
#include "game/playfield/physics_2d.h"

namespace engine {
class Runtime;
}

namespace Varnel {

// Lets the event system find the play field's pieces under a finger: the canvas point is
// taken into the world through the main camera and every piece collider containing it is
// a hit, ranked by the piece's sorting layer and order. Registers itself while enabled.
// The play field draws below every UI layer, so a widget over a piece takes the touch.
class Physics2DRaycaster : public engine::Component, public engine::Raycaster {
  public:
    ContactFilter2D filter = ContactFilter2D::Only(PhysicsLayer::ELEMENT);

    void Raycast(engine::Vec2 canvasPoint, std::vector<engine::RaycastHit>& hits) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Runtime* _registeredWith = nullptr;
    std::vector<BoxCollider2D*> _found;
};

}  // namespace Varnel
