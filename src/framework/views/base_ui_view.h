#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "framework/views/ui_layer.h"

namespace engine {
class CanvasGroup;
}

namespace Korvane {

class UIManager;

// The base of every screen and popup. A view is made from its template by the view
// manager, which sets its identifier and layer, and is then either cached (hidden),
// open (shown), or destroyed. A view reopened from the cache keeps whatever it showed
// when it closed: views reset their state in OnOpen or in the data call of the opener.
class BaseUIView : public engine::Component {
  public:
    // The view identifier this instance was made for ("Menu/HomeMenu").
    const std::string& Identifier() const { return _identifier; }
    EUILayer UILayer() const { return _uiLayer; }

    // Authored on the template. The manager does not consult uniqueness: opening an
    // identifier that is already open makes a second instance.
    bool IsUnique() const { return _isUnique; }
    void SetUnique(bool unique) { _isUnique = unique; }
    // Views DestroyAllViewCanDestroy may remove.
    bool CanDestroy() const { return _canDestroy; }
    void SetCanDestroy(bool canDestroy) { _canDestroy = canDestroy; }

    // The view's input and fade group, added on first use if the template has none.
    engine::CanvasGroup* CanvasGroup();

    // A slot for a native ad item; nothing of the view reads it.
    engine::Handle<engine::GameObject> itemNativeAds;

    // Asks the view manager to close this view.
    virtual void CloseSelf(bool destroy = false);
    // The device back key reached this view (it is the topmost open one).
    virtual void HandleOnKeyBack() {}
    // Each time the view is shown, before the opener hands it data.
    virtual void OnOpen() {}
    // Each time the view is closed, before it is hidden.
    virtual void OnClose() {}

  private:
    friend class UIManager;

    EUILayer _uiLayer = EUILayer::Menu;
    bool _isUnique = true;
    bool _canDestroy = false;
    std::string _identifier;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Korvane
