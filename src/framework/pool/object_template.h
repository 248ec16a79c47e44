#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace Korvane {

// A template: a factory that builds one object tree, named by a key. Views, popups and
// the play field's pieces, dots and lines are all built from templates; a pool keeps
// idle copies of one template and PoolManager finds that pool by the template's key.
//
//   const ObjectTemplate& DotTemplate() {
//       static const ObjectTemplate t{"Dot", [](engine::GameObject* parent) {
//           engine::GameObject* go = engine::Runtime::Current()->CreateGameObject("Dot", parent);
//           go->AddComponent<DotObject>();
//           return go;
//       }};
//       return t;
//   }
//
// Two templates with the same key are taken to be the same template.
struct ObjectTemplate {
    // Builds a fresh copy as a child of `parent` (nullptr: at the scene root) and returns
    // its root object, or nullptr when it cannot.
    using Factory = std::function<engine::GameObject*(engine::GameObject* parent)>;

    std::string key;
    Factory build;

    // A template with no factory builds nothing (an empty pool slot, a missing view).
    bool IsValid() const { return static_cast<bool>(build); }
    // The root of a new copy under `parent`, or nullptr when the template builds nothing.
    engine::GameObject* Instantiate(engine::GameObject* parent) const {
        return build ? build(parent) : nullptr;
    }
};

}  // namespace Korvane
