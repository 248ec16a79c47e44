#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"

namespace Varnel {

struct SceneContext;

// Shown while the device is offline: start-up's connectivity handler opens it when the
// connection goes and closes it when it returns. Ok closes it once the connection is
// back; while still offline it opens the device's Wi-Fi settings and stays.
class NoInternetPopup : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::NO_INTERNET_POPUP;
    static NoInternetPopup* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnButtonOkClicked();

    engine::Button* OkButton() const { return _btnOk.Get(); }

  private:
    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    engine::Handle<engine::Button> _btnOk;
};

// Opens the device's Wi-Fi settings; a platform that cannot (or fails while trying) is
// logged and the game carries on. False when the settings did not open.
bool OpenWifiSettingsOrLog(const char* caller);

}  // namespace Varnel
