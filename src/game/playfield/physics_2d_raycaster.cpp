/*
 * Answers the event system's raycasts from the box colliders. A canvas point becomes a world
 * point, the overlap query fills a reused buffer, and each box found is appended to the hits with
 * its group's sorting keys.
 */
#include "game/playfield/physics_2d_raycaster.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/playfield/sorting_group.h"
#include "game/playfield/utilities.h"

namespace Varnel {

void Physics2DRaycaster::Raycast(engine::Vec2 canvasPoint, std::vector<engine::RaycastHit>& hits) {
    const engine::Vec2 world = Utilities::ScreenToWorld(canvasPoint);
    // The limit is the number of colliders in play, so no hit is cut off however many boxes
    // overlap.
    const int count = Physics2D::OverlapPoint(world, filter, _found,
                                              static_cast<int>(Physics2D::AllColliders().size()));
    // Boxes come in enabling order, so three hits get the distances 3, 2 and 1.
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = _found[i]->gameObject();
        const SortingGroup* group = object->GetComponentInParent<SortingGroup>();
        // Among equal keys the collider enabled last (the newest piece) is nearest.
        hits.push_back({.object = object,
                        .sortingLayer = group ? static_cast<int>(group->sortingLayer) : 0,
                        .sortingOrder = group ? group->sortingOrder : 0,
                        .priority = 0,
                        .distance = static_cast<float>(count - i)});
    }
}

void Physics2DRaycaster::OnEnable() {
    _registeredWith = engine::Runtime::Current();
    _registeredWith->events().AddRaycaster(this);
}

void Physics2DRaycaster::OnDisable() {
    // Removal goes to the runtime remembered in OnEnable, whichever one is current by now.
    if (_registeredWith) {
        _registeredWith->events().RemoveRaycaster(this);
        _registeredWith = nullptr;
    }
}

}  // namespace Varnel
