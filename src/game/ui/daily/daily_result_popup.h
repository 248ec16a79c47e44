#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"

namespace Varnel {

struct SceneContext;

// The card that ends a daily element: the tries against par, one square per try, the
// streak, and the way home. A second play the same day shows the day's first result,
// which stands.
class DailyResultPopup : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::DAILY_RESULT_POPUP;

    static DailyResultPopup* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    // Fills the card from the day just played.
    void Refresh();

    const std::string& ScoreText() const;
    const std::string& NoteText() const;
    engine::Button* HomeButton() const { return _home.Get(); }
    engine::Button* ShareButton() const { return _share.Get(); }

  private:
    void OnButtonHomeClicked();
    void OnButtonShareClicked();

    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    engine::Handle<engine::Text> _score;
    engine::Handle<engine::GameObject> _squares;
    engine::Handle<engine::Text> _streak;
    engine::Handle<engine::Text> _note;
    engine::Handle<engine::Button> _home;
    engine::Handle<engine::Button> _share;
};

}  // namespace Varnel
