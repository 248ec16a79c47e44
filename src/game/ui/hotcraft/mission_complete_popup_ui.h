#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"

namespace Varnel {

struct SceneContext;

// Closes a won themed level: 1000 money, or a multiple of it picked by an arrow sweeping a
// bar of multipliers, behind a rewarded video. Either way the player lands on the theme
// selection once "Game" has unloaded.
class MissionCompletePopupUI : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::MISSION_COMPLETE_POPUP_UI;
    static constexpr int BASE_REWARD = 1000;
    static constexpr float START_ARROW_POS_X = -50.0f;
    static constexpr float END_ARROW_POS_X = 650.0f;
    static constexpr double ARROW_SWEEP_SECONDS = 1.5;
    static constexpr double NO_THANKS_DELAY = 3.0;
    static constexpr std::array<int, 5> MULTIPLY_VALUES{2, 3, 5, 3, 2};

    static MissionCompletePopupUI* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    void OnClose() override;

    // The multiplier under anchored x `x` of the arrow; marks its segment of the bar.
    int GetMultiplyValue(float x);
    // At the arrow's position now.
    int GetRewardAmount();

    // Pays the multiplied reward at once (once per opening: the arrow stops there), then
    // asks for the video; the way back waits for the reward.
    void OnButtonAdsClicked();
    // Pays the base reward (unless the multiplied one was paid already) and goes back.
    void OnButtonNoThanksClicked();

    engine::Button* AdsButton() const { return _btnAds.Get(); }
    engine::Button* NoThanksButton() const { return _btnNoThanks.Get(); }
    engine::RectTransform* Arrow() const { return _rtArrow.Get(); }
    const engine::Text* AdsAmount() const { return _txtAdsAmount.Get(); }
    // The segment marked now, or -1.
    int MarkedSegment() const;

  private:
    engine::Routine ShowNoThanksLater(engine::Handle<MissionCompletePopupUI> popup);
    void StopMotion();
    void ReturnToSelection();

    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    engine::Handle<engine::Button> _btnAds;
    engine::Handle<engine::Button> _btnNoThanks;
    engine::Handle<engine::Text> _txtAmount;
    engine::Handle<engine::Text> _txtAdsAmount;
    engine::Handle<engine::RectTransform> _rtArrow;
    std::array<engine::Handle<engine::GameObject>, MULTIPLY_VALUES.size()> _rtPointItems;
    engine::TweenHandle _arrowTween;
    int _lastPartIndex = -1;
    // Once per opening: the multiplied reward is paid, or the player is on the way back.
    bool _rewardPaid = false;
    bool _leaving = false;
};

}  // namespace Varnel
