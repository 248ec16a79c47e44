#include "game/ui/tutorial/tutorial_targets.h"

#include <map>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_rect.h"
#include "game/playfield/utilities.h"

namespace Varnel::TutorialTargets {
namespace {

std::map<std::string, Provider, std::less<>>& Providers() {
    static std::map<std::string, Provider, std::less<>> providers;
    return providers;
}

}  // namespace

void Publish(const std::string& name, engine::GameObject& object, std::string elementId) {
    engine::Handle<engine::GameObject> handle(&object);
    PublishProvider(name, [handle, elementId = std::move(elementId)] {
        return TutorialTarget{handle.Get(), elementId};
    });
}

void PublishProvider(const std::string& name, Provider provider) {
    Providers()[name] = std::move(provider);
}

void Withdraw(const std::string& name) {
    Providers().erase(name);
}

TutorialTarget Find(const std::string& name) {
    auto it = Providers().find(name);
    if (it == Providers().end() || !it->second) {
        return {};
    }
    TutorialTarget target = it->second();
    if (!target.object || !target.object->activeInHierarchy()) {
        return {};
    }
    return target;
}

engine::Vec2 CanvasCentreOf(const engine::GameObject& object) {
    return engine::RectTransform::PlacementOf(object).CanvasPointAt({0.5f, 0.5f});
}

engine::Vec2 WorldPositionOf(const engine::GameObject& object) {
    return Utilities::ScreenToWorld(CanvasCentreOf(object));
}

}  // namespace Varnel::TutorialTargets
