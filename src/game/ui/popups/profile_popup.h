#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"

namespace Varnel {

struct SceneContext;

// The player's profile: an editable name, the three ranks and the score. Every edit of
// the name is stored at once, as typed. The score label follows the record from the
// popup's creation to its destruction, so a cached popup is already up to date.
class ProfilePopup : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::PROFILE_POPUP;
    // Shown under the name while the last keystroke brought characters the fonts lack.
    static constexpr const char* REFUSED_CHARACTERS_TEXT =
        "Some characters can't be shown and were left out";
    static ProfilePopup* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    virtual void OnClickClose();
    virtual void OnChangeName(const std::string& name);

    engine::InputField* NameField() const { return infName.Get(); }
    engine::Button* CloseButton() const { return btnClose.Get(); }
    const std::string& ScoreText() const;
    const std::string& RankText(int which) const;  // 0 daily, 1 monthly, 2 all time
    bool IsRefusalShown() const;

  protected:
    void OnDestroy() override;

  private:
    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    void OnUpdateScore(int score);
    void OnRefuseCharacters(const std::string& refused);
    void SetRefusedShown(bool shown);

    engine::Handle<engine::InputField> infName;
    engine::Handle<engine::Text> txtRefused;
    engine::Handle<engine::Text> txtDailyRank;
    engine::Handle<engine::Text> txtMonthlyRank;
    engine::Handle<engine::Text> txtAllTimeRank;
    engine::Handle<engine::Text> txtScore;
    engine::Handle<engine::Button> btnClose;
    engine::Event<const std::string&>::Token _nameToken = 0;
    engine::Event<const std::string&>::Token _refusedToken = 0;
    engine::Event<int>::Token _scoreToken = 0;
};

}  // namespace Varnel
