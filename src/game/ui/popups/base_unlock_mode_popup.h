#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "framework/views/base_popup.h"

namespace Varnel {

// What the two mode-unlock popups share: a card with a picture, a message and two buttons
// (close, and a pulsing OK), the banner with the medium rectangle while open.
class BaseUnlockModePopup : public Korvane::BasePopup {
  public:
    void OnOpen() override;
    void OnClose() override;

    engine::Button* OkButton() const { return _btnOk.Get(); }
    engine::Button* CloseButton() const { return _btnClose.Get(); }

  protected:
    struct Card {
        std::string title;
        std::string icon;  // rich text
        std::string message;
        std::string okText;
        std::string closeText;
    };
    // Lays the card out on `root` and keeps its two buttons; the caller wires them.
    void BuildCard(engine::GameObject& root, const Card& card);

    engine::Handle<engine::Button> _btnOk;
    engine::Handle<engine::Button> _btnClose;
};

}  // namespace Varnel
