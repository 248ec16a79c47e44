#pragma once

#include <functional>
#include <string>

#include <tsl/ordered_map.h>

#include "framework/core/singleton.h"
#include "framework/views/ui_layer.h"

namespace engine {
class GameObject;
}

namespace Korvane {

class BaseUIView;

// How to make one view: its layer, and a factory that builds the view's object tree
// under `root` (a hidden, full-screen rectangle the manager has made in the layer) and
// returns the view component it added. The factory is the view's template.
struct ViewTemplate {
    EUILayer layer = EUILayer::Menu;
    std::function<BaseUIView*(engine::GameObject& root)> build;
};

// The view templates by view identifier ("Menu/HomeMenu", "Popup/SettingPopup").
// Screens and popups register theirs once at start-up; a second registration of an
// identifier replaces the first (with a warning).
class ViewRegistry : public Singleton<ViewRegistry> {
  public:
    void Register(const std::string& identifier, ViewTemplate view);
    // Shorthand for a view class T whose whole tree `build` makes around the T it adds.
    template <class T>
    void Register(const std::string& identifier, EUILayer layer,
                  std::function<T*(engine::GameObject& root)> build) {
        Register(identifier,
                 ViewTemplate{layer, [build = std::move(build)](engine::GameObject& root) {
                                  return static_cast<BaseUIView*>(build(root));
                              }});
    }
    void Unregister(const std::string& identifier);

    // Null for an identifier nobody registered.
    const ViewTemplate* Find(const std::string& identifier) const;
    bool Contains(const std::string& identifier) const { return Find(identifier) != nullptr; }
    // Every identifier, in registration order.
    std::vector<std::string> Identifiers() const;

  private:
    tsl::ordered_map<std::string, ViewTemplate> _templates;
};

}  // namespace Korvane
