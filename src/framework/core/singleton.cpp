/*
 * Type-erased helpers behind the singleton bases: the templates pass function pointers that test
 * for or add their type, so these bodies never name it. A lazy lookup tries FindFirstComponent,
 * then AddToNewObject. All but ReportNoRuntime use the current runtime unchecked, so one must be
 * running.
 */
#include "framework/core/singleton.h"

#include "engine/core/runtime.h"
#include "engine/log.h"

namespace Korvane::singleton_detail {

void DestroyDuplicate(engine::Component& duplicate) {
    // The whole object goes, along with its other components.
    engine::Runtime::Current()->Destroy(duplicate.gameObject());
}

void KeepAcrossSceneLoads(engine::Component& instance) {
    engine::Runtime::Current()->DontDestroyOnLoad(instance.gameObject());
}

engine::Component* FindFirstComponent(bool (*matches)(const engine::Component&)) {
    engine::Component* found = nullptr;
    engine::Runtime::Current()->ForEachObject([&](engine::GameObject& go) {
        if (!go.activeInHierarchy()) {
            return true;
        }
        for (const auto& c : go.Components()) {
            // A component already due for destruction is passed over, so it can't become the
            // instance. Returning false ends the walk at the first match.
            if (!c->IsDestroyRequested() && matches(*c)) {
                found = c.get();
                return false;
            }
        }
        return true;
    });
    return found;
}

engine::Component* AddToNewObject(const std::string& name,
                                  engine::Component* (*add)(engine::GameObject&)) {
    return add(*engine::Runtime::Current()->CreateGameObject(name));
}

void ReportNoRuntime(const std::string& typeName) {
    engine::Log::Error(typeName, " asked for with no runtime running");
}

}  // namespace Korvane::singleton_detail
