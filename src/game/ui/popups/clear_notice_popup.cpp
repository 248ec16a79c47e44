/*
 * Builds the confirmation card for emptying the play field and answers its two buttons. Build
 * stores the context before it binds the clicks, because the Yes handler goes through it to reach
 * the game mode controller. Both answers end in the same close.
 */
#include "game/ui/popups/clear_notice_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/scene_context.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/popups/popups_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

}  // namespace

ClearNoticePopup* ClearNoticePopup::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* popup = root.AddComponent<ClearNoticePopup>();
    popup->_ctx = &ctx;
    PopupFrame frame = CreatePopupFrame(root, PopupsLook::CLEAR_CARD_HEIGHT, "Clear the field?");
    popup->SetAnimator(frame.animator);
    CreateLabel(*frame.body, "Icon", IconMarkup("🧹", ""), {.size = 120.0f, .autoSize = false},
                TOP, {0.0f, 0.0f}, {160.0f, 160.0f});
    CreateLabel(*frame.body, "Message",
                "Every piece leaves the field.\nYour discoveries stay in the library.",
                {.size = Style::BODY_SIZE, .color = Style::INK_SOFT, .wrap = true}, TOP,
                {0.0f, 190.0f}, {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, 150.0f});
    const ButtonParts no = CreateCardButton(frame, "No", "Keep", ButtonStyle::Secondary, 0, 2);
    ButtonParts yes = CreateCardButton(frame, "Yes", "Clear", ButtonStyle::Primary, 1, 2);
    yes.face->color = Style::LOSS;  // the one button here that throws something away
    // Kept as handles, not raw pointers, so YesButton() and NoButton() give null once a button is
    // gone.
    popup->_btnNo = no.button;
    popup->_btnYes = yes.button;
    BindClick(*yes.button, popup, &ClearNoticePopup::OnButtonYesClicked);
    BindClick(*no.button, popup, &ClearNoticePopup::OnButtonNoClicked);
    return popup;
}

void ClearNoticePopup::OnButtonYesClicked() {
    ViewCalls::PlayClickSound();
    // PlayField() can return null, when there is no controller to clear; the popup then only
    // closes.
    if (GameModeController* controller = _ctx->PlayField()) {
        controller->ClearAllByPlayer();
    }
    // Outside the null check, so a tap on Yes dismisses the popup even when nothing was cleared.
    CloseSelf(false);
}

// Leaves the field untouched: the only effects are the click sound and the close.
void ClearNoticePopup::OnButtonNoClicked() {
    ViewCalls::PlayClickSound();
    CloseSelf(false);
}

}  // namespace Varnel
