#include "game/ui/popups/unlock_challenge_mode_popup_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/game_mode_controller.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/popups/popup_motion.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr float CARD_HEIGHT = 860.0f;

}  // namespace

UnlockChallengeModePopupUI* UnlockChallengeModePopupUI::Build(engine::GameObject& root) {
    auto* popup = root.AddComponent<UnlockChallengeModePopupUI>();
    PopupFrame frame = CreatePopupFrame(root, CARD_HEIGHT, "Challenge unlocked!");
    popup->SetAnimator(frame.animator);
    CreateLabel(*frame.body, "Icon", IconMarkup("⏱️", IconMarkup("🏆", "")),
                {.size = 170.0f, .autoSize = false}, TOP, {0.0f, 10.0f}, {230.0f, 230.0f});
    CreateLabel(*frame.body, "Message",
                "Craft each level's target element before the clock runs out.",
                {.size = Style::BODY_SIZE, .color = Style::INK_SOFT, .wrap = true}, TOP,
                {0.0f, 270.0f}, {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, 150.0f});
    const ButtonParts close =
        CreateCardButton(frame, "Close", "Later", ButtonStyle::Secondary, 0, 2);
    const ButtonParts ok = CreateCardButton(frame, "Ok", "Play", ButtonStyle::Primary, 1, 2);
    popup->_btnClose = close.button;
    popup->_btnOk = ok.button;
    BindClick(*ok.button, popup, &UnlockChallengeModePopupUI::OnButtonOkClicked);
    BindClick(*close.button, popup, &UnlockChallengeModePopupUI::OnButtonCloseClicked);
    return popup;
}

void UnlockChallengeModePopupUI::OnOpen() {
    BasePopup::OnOpen();
    ViewCalls::LoadBannerAds(true);
    if (_btnOk) {
        PopupMotion::StartPulse(*_btnOk->gameObject());
    }
}

void UnlockChallengeModePopupUI::OnClose() {
    BasePopup::OnClose();
    if (_btnOk) {
        PopupMotion::StopPulse(*_btnOk->gameObject());
    }
}

void UnlockChallengeModePopupUI::OnButtonOkClicked() {
    ViewCalls::PlayClickSound();
    engine::Handle<UnlockChallengeModePopupUI> self(this);
    ViewCalls::ShowInterstitial(
        [self] {
            ViewCalls::HideMRECs();
            if (self) {
                self->CloseSelf(false);
            }
            if (GameModeController* controller = GameModeController::I()) {
                controller->ChangeGameMode(EGameMode::Challenge);
            }
        },
        "ok_new_mode");
}

void UnlockChallengeModePopupUI::OnButtonCloseClicked() {
    ViewCalls::PlayClickSound();
    ViewCalls::HideMRECs();
    CloseSelf(false);
}

}  // namespace Varnel
