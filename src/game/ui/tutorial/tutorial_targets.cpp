/*
 * Keeps a map from names to weakly held scene objects, and turns an object's rectangle into a
 * canvas or world point. Publish and Withdraw edit the map and Find reads it, checking at lookup
 * time that the object can still be pointed at.
 */
#include "game/ui/tutorial/tutorial_targets.h"

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_rect.h"
#include "game/playfield/utilities.h"

namespace Varnel::TutorialTargets {
namespace {

using TargetMap = std::map<std::string, engine::Handle<engine::GameObject>, std::less<>>;
struct TargetsKey {};

// The current run's targets: a screen of an earlier run is never pointed at.
TargetMap& Targets() {
    // The slot belongs to the current runtime's registry, so a runtime must exist before any of
    // these calls.
    return engine::Runtime::Current()->registry().Slot<TargetsKey, TargetMap>();
}

}  // namespace

void Publish(const std::string& name, engine::GameObject& object) {
    Targets()[name] = &object;
}

void Withdraw(const std::string& name) {
    Targets().erase(name);
}

engine::GameObject* Find(const std::string& name) {
    auto it = Targets().find(name);
    if (it == Targets().end()) {
        return nullptr;
    }
    // An entry whose object is gone or hidden stays in the map; a hidden one is found again once
    // it is active.
    engine::GameObject* object = it->second.Get();
    return object && object->activeInHierarchy() ? object : nullptr;
}

engine::Vec2 CanvasCentreOf(const engine::GameObject& object) {
    return engine::RectTransform::PlacementOf(object).CanvasPointAt({0.5f, 0.5f});
}

engine::Vec2 WorldPositionOf(const engine::GameObject& object) {
    return Utilities::ScreenToWorld(CanvasCentreOf(object));
}

}  // namespace Varnel::TutorialTargets
