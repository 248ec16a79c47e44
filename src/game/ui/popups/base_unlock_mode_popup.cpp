/*
 * Lays out the card shared by the mode-unlock popups and runs its open and close effects. A
 * derived popup calls BuildCard and wires the two buttons it keeps; OnOpen and OnClose then start
 * and stop the pulse on the OK button.
 */
#include "game/ui/popups/base_unlock_mode_popup.h"

#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/popup_motion.h"
#include "game/ui/popups/popups_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

}  // namespace

void BaseUnlockModePopup::BuildCard(engine::GameObject& root, const Card& card) {
    PopupFrame frame = CreatePopupFrame(root, PopupsLook::UNLOCK_CARD_HEIGHT, card.title);
    SetAnimator(frame.animator);
    CreateLabel(*frame.body, "Icon", card.icon,
                {.size = PopupsLook::UNLOCK_ICON_SIZE, .autoSize = false}, TOP, {0.0f, 10.0f},
                PopupsLook::UNLOCK_ICON_BOX);
    CreateLabel(
        *frame.body, "Message", card.message,
        {.size = Style::BODY_SIZE, .color = Style::INK_SOFT, .wrap = true}, TOP,
        {0.0f, PopupsLook::UNLOCK_MESSAGE_TOP},
        {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, PopupsLook::UNLOCK_MESSAGE_HEIGHT});
    // Close takes slot 0 of 2 and OK slot 1 of 2, so the two share one row.
    _btnClose =
        CreateCardButton(frame, "Close", card.closeText, ButtonStyle::Secondary, 0, 2).button;
    _btnOk = CreateCardButton(frame, "Ok", card.okText, ButtonStyle::Primary, 1, 2).button;
}

void BaseUnlockModePopup::OnOpen() {
    BasePopup::OnOpen();
    ViewCalls::LoadBannerAds(true);
    // The handle is empty if BuildCard has not run or the button is gone; the popup then opens
    // without a pulse.
    if (_btnOk) {
        PopupMotion::StartPulse(*_btnOk->gameObject());
    }
}

void BaseUnlockModePopup::OnClose() {
    BasePopup::OnClose();
    if (_btnOk) {
        PopupMotion::StopPulse(*_btnOk->gameObject());
    }
}

}  // namespace Varnel
