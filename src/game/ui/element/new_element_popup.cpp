/*
 * Announces a new element with its two ingredients and its tier. Build creates the cards, badge
 * and button and keeps the scene context, which Init needs to look the ids up in the catalogue.
 * Pressing OK doesn't close the popup directly: the press goes through an interstitial, and the
 * close waits for its callback.
 */
#include "game/ui/element/new_element_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/render/draw_command.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/content/element_info.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/scene_context.h"
#include "game/ui/element/discovery_layout.h"
#include "game/ui/element/element_look.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/view_calls.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

const std::string EMPTY;

}  // namespace

NewElementPopup* NewElementPopup::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* popup = root.AddComponent<NewElementPopup>();
    popup->_ctx = &ctx;
    const PopupFrame frame =
        CreatePopupFrame(root, ElementLook::NEW_ELEMENT_POPUP_CARD_HEIGHT, "New element!");
    frame.title->color = Style::REWARD;
    popup->SetAnimator(frame.animator);

    const DiscoveryParts discovery = CreateDiscoveryLayout(*frame.body);
    // The first view is the result and the other two are the ingredients; Init fills them in that
    // same order.
    popup->_elementUIView1 = discovery.result;
    popup->_elementUIView2 = discovery.first;
    popup->_elementUIView3 = discovery.second;

    engine::GameObject* badge =
        CreateRect(*frame.body, "Tier", BOTTOM, {}, ElementLook::NEW_ELEMENT_POPUP_TIER_SIZE);
    AddBox(*badge, Style::REWARD, engine::RoundedRectCommand::PILL)->raycastTarget = false;
    // Starts empty because the tier isn't known until Init.
    popup->_txtTier = AddLabel(*CreateStretched(*badge, "Label"), "",
                               {.size = Style::SMALL_SIZE, .color = Style::CARD, .bold = true});

    popup->_btnOk = CreateCardButton(frame, "Ok", "OK", ButtonStyle::Primary, 0, 1).button;
    engine::Handle<NewElementPopup> self(popup);
    popup->_btnOk->onClick.Subscribe(engine::IfAlive(self, &NewElementPopup::OnOkPressed));
    return popup;
}

void NewElementPopup::OnOpen() {
    BasePopup::OnOpen();
    ViewCalls::LoadBannerAds(true);
}

// Can be called again for another element, as the cards and badge are overwritten. An element of
// tier 3 reads "Tier 3"; an id the catalogue doesn't know clears the badge, so no old tier is left
// standing.
void NewElementPopup::Init(const std::string& resultId, const std::string& id1,
                           const std::string& id2) {
    _id = resultId;
    const GameManager& catalogue = _ctx->gameManager;
    SetViewData(_elementUIView1, catalogue, resultId);
    SetViewData(_elementUIView2, catalogue, id1);
    SetViewData(_elementUIView3, catalogue, id2);
    if (_txtTier) {
        const ElementInfo* info = catalogue.GetElementInfo(resultId);
        _txtTier->SetText(info ? "Tier " + std::to_string(info->tier) : "");
    }
}

void NewElementPopup::OnOkPressed() {
    ViewCalls::PlayClickSound();
    // The callback may run after the popup is gone, so it holds a handle instead of `this`.
    engine::Handle<NewElementPopup> self(this);
    ViewCalls::ShowInterstitial(
        [self] {
            // Marking the ad as done and hiding the MRECs stand outside the check on the popup, so
            // both happen even if it has been destroyed meanwhile.
            ViewCalls::SetAdDone();
            if (self) {
                self->CloseSelf(false);
            }
            ViewCalls::HideMRECs();
        },
        "ok_new_element");
}

// Falls back to the namespace constant, since a reference to a local string would dangle.
const std::string& NewElementPopup::TierText() const {
    return _txtTier ? _txtTier->text() : EMPTY;
}

}  // namespace Varnel
