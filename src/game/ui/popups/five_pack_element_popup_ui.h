#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"
#include "game/ui/element/element_ui_view.h"

namespace Varnel {

struct SceneContext;

// Offers five elements the player has not unlocked yet. The first pack of a player's life
// is free; every later one is claimed behind an interstitial break. The decline button
// shows up 2.5 s (game time) after opening. A claim that makes the challenge mode
// available opens its unlock popup once this one has closed.
class FivePackElementPopupUI : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::FIVE_PACK_ELEMENT_POPUP_UI;
    static constexpr int PACK_SIZE = 5;
    static constexpr double NO_THANKS_DELAY = 2.5;

    static FivePackElementPopupUI* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    void OnClose() override;

    void OnButtonClaimFreeClicked();
    void OnButtonClaimClicked();
    void OnButtonNoThanksClicked();

    const std::vector<std::string>& ElementIds() const { return _elementIdList; }
    engine::Button* ClaimButton() const { return _btnAdsClaim.Get(); }
    engine::Button* ClaimFreeButton() const { return _btnClaimFree.Get(); }
    engine::Button* NoThanksButton() const { return _btnNoThanks.Get(); }

  private:
    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    static engine::Routine Prepare(engine::Handle<FivePackElementPopupUI> popup);
    // Five distinct elements the player has not unlocked (fewer when fewer are left).
    void GetNewPackElement();
    void ShowPack();
    void ShowClaimButtons();
    void StopClaimPulses();
    void PlaceClaimButtons(bool besideNoThanks);
    // The pack is granted and the popup closes; then the challenge mode may unlock.
    void GrantPack();

    engine::Handle<engine::Button> _btnAdsClaim;
    engine::Handle<engine::Button> _btnClaimFree;
    engine::Handle<engine::Button> _btnNoThanks;
    std::vector<engine::Handle<ElementUIView>> _packViews;
    std::vector<std::string> _elementIdList;
    float _claimSideX = 0.0f;  // the claim buttons' place beside the decline button
};

}  // namespace Varnel
