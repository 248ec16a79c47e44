#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace Varnel {

// A stand-alone no-connection banner placed in a scene (not a view of the manager): it
// shows its content while the device reports no network at all and hides it as soon as
// one is reachable, checking every frame. Its ok button opens the Wi-Fi settings; it
// never changes the banner's state by itself.
class PopupInternetConnection : public engine::Component {
  public:
    // The banner across the top of `parent` (a canvas or a full-screen rectangle).
    static PopupInternetConnection* Create(engine::GameObject& parent);

    void OnBtnOkClicked();

    engine::Button* OkButton() const { return btnOk.Get(); }
    engine::GameObject* Content() const { return contentGO.Get(); }

    bool isShow = false;

  protected:
    void Update() override;

  private:
    void SetShown(bool shown);

    engine::Handle<engine::Button> btnOk;
    engine::Handle<engine::GameObject> contentGO;
};

}  // namespace Varnel
