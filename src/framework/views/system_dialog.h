#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "framework/views/base_popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Korvane {

// The platform's info and confirm dialogs, drawn in-game above everything (the desktop
// and the headless runs have no native ones). Opened through
// UIManager::OpenSystemPopupInfo / OpenSystemPopupConfirm.
class SystemDialog : public BasePopup {
  public:
    static constexpr const char* IDENTIFIER = "System/SystemDialog";

    void ShowInfo(const std::string& title, const std::string& message, const std::string& ok,
                  std::function<void()> callback);
    void ShowConfirm(const std::string& title, const std::string& message, const std::string& yes,
                     const std::string& no, std::function<void(bool)> callback);

    // The dialog closes first, then the callback runs (it may open the next dialog).
    void Press(bool yes);

    static SystemDialog* Build(engine::GameObject& root);

  private:
    void SetTexts(const std::string& title, const std::string& message);

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _message;
    engine::Handle<engine::GameObject> _okButton;
    engine::Handle<engine::GameObject> _yesButton;
    engine::Handle<engine::GameObject> _noButton;
    engine::Handle<engine::Text> _okLabel;
    engine::Handle<engine::Text> _yesLabel;
    engine::Handle<engine::Text> _noLabel;
    std::function<void(bool)> _callback;
};

// Puts the dialog's template in the registry unless one is there already.
void RegisterSystemDialog();

}  // namespace Korvane
