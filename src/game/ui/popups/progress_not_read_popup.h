#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"

namespace Varnel {

// Tells the player, over the home screen, that the save on disk could not be read and a
// new game has begun, and where the unreadable files are kept (support can recover them).
// Start-up opens it when the save store found no readable save among existing files.
class ProgressNotReadPopup : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::PROGRESS_NOT_READ_POPUP;
    static constexpr const char* MESSAGE =
        "Your earlier progress could not be read, so a new game has begun. The old files are "
        "kept in:";

    static ProgressNotReadPopup* Build(engine::GameObject& root);

    // The folder that holds the kept copies.
    void SetData(const std::string& folder);
    const std::string& Folder() const;

    void OnButtonOkClicked();
    engine::Button* OkButton() const { return _btnOk.Get(); }

  private:
    engine::Handle<engine::Text> _txtFolder;
    engine::Handle<engine::Button> _btnOk;
};

}  // namespace Varnel
