#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"
#include "game/ui/element/element_ui_view.h"

namespace Varnel {

struct SceneContext;

// A won challenge level: the target shown, the win sound. Next plays the level just
// reached; Home leaves the mode. Both first offer the hot craft mode once two levels are
// won, until the player takes it; taking it leaves the challenge for that mode (or for the
// home screen while this build has no hot craft screen).
class ChallengeModeWinPopupUI : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::CHALLENGE_MODE_WIN_POPUP_UI;

    static ChallengeModeWinPopupUI* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    void CloseSelf(bool destroy = false) override;

    void OnButtonNextClicked();
    void OnButtonHomeClicked();

    engine::Button* NextButton() const { return _btnNext.Get(); }
    engine::Button* HomeButton() const { return _btnHome.Get(); }
    ElementUIView* TargetView() const { return _elementUIView.Get(); }

  private:
    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    // The player's answer to the hot craft offer of this win.
    struct Offer {
        bool accepted = false;
    };
    // Opens the hot craft offer when it is due and waits until it has closed; an accepted
    // offer has left the challenge by then.
    static engine::Routine OfferHotMode(const SceneContext& ctx,
                                        engine::Handle<ChallengeModeWinPopupUI> self,
                                        std::shared_ptr<Offer> offer);
    static engine::Routine NextLevel(const SceneContext& ctx,
                                     engine::Handle<ChallengeModeWinPopupUI> self);
    engine::Routine Home();
    void AcceptHotMode(engine::Handle<Korvane::BaseUIView> offerPopup);
    void LeaveTo(const char* screen);

    engine::Handle<engine::Button> _btnHome;
    engine::Handle<engine::Button> _btnNext;
    engine::Handle<ElementUIView> _elementUIView;
};

}  // namespace Varnel
