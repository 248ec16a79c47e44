/*
 * Offers a pack of locked elements and hands them over when the player claims it. Build lays out
 * the tiles and buttons once; OnOpen starts Prepare, which draws the ids, fills the tiles, picks
 * the claim button and holds back the decline button for a while. The drawn ids stay in
 * _elementIdList, so a claim unlocks exactly what was drawn for the tiles. The free claim grants
 * at once, while the other claim and the decline act only in the callback of an interstitial.
 */
#include "game/ui/popups/five_pack_element_popup_ui.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_tweens.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/scene_context.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/progression_manager.h"
#include "game/progress/user_data.h"
#include "game/ui/common/video_mark.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/popups/popup_motion.h"
#include "game/ui/popups/popups_look.h"
#include "game/ui/popups/unlock_challenge_mode_popup_ui.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

// Draws of an already chosen element are retried; this many draws in all is plenty for
// any catalogue and keeps a damaged one from stalling the popup.
constexpr int MAX_DRAWS = 1000;

// Three tiles on the first row, two centred under them.
engine::Vec2 TileOffset(int index) {
    // With a step of one tile plus the column gap, indexes 0, 1 and 2 land at -1, 0 and +1 steps
    // from the centre. Index 3 becomes column 0 in a row of two, 0 - 0.5 = -0.5 steps, and index 4
    // gets +0.5.
    const int row = index < 3 ? 0 : 1;
    const int inRow = row == 0 ? 3 : 2;
    const int column = row == 0 ? index : index - 3;
    const float x = (static_cast<float>(column) - (inRow - 1) * 0.5f) *
                    (PopupsLook::FIVE_PACK_TILE_SIZE.x + PopupsLook::FIVE_PACK_COLUMN_GAP);
    return {x, PopupsLook::FIVE_PACK_FIRST_ROW_TOP +
                   row * (PopupsLook::FIVE_PACK_TILE_SIZE.y + PopupsLook::FIVE_PACK_TILE_GAP)};
}

// Both claim buttons come from here and take the same slot, 1 of 2, so they lie on top of each
// other; ShowClaimButtons leaves just one of them active.
ButtonParts CreateClaimButton(const PopupFrame& frame, const std::string& name,
                              const std::string& text) {
    ButtonParts parts = CreateCardButton(frame, name, text, ButtonStyle::Primary, 1, 2);
    parts.face->color = Style::REWARD;
    return parts;
}

void OpenChallengeUnlockIfDue(const SceneContext& ctx) {
    if (ctx.minigameSaveData.TryUnlockMinigame()) {
        ctx.views.Open(UnlockChallengeModePopupUI::IDENTIFIER);
    }
}

}  // namespace

FivePackElementPopupUI* FivePackElementPopupUI::Build(engine::GameObject& root,
                                                      const SceneContext& ctx) {
    auto* popup = root.AddComponent<FivePackElementPopupUI>();
    popup->_ctx = &ctx;
    PopupFrame frame =
        CreatePopupFrame(root, PopupsLook::FIVE_PACK_CARD_HEIGHT, "Five new elements!");
    popup->SetAnimator(frame.animator);
    CreateLabel(
        *frame.body, "Message", "Add them all to your collection.",
        {.size = Style::BODY_SIZE, .color = Style::INK_SOFT}, TOP,
        {0.0f, PopupsLook::FIVE_PACK_MESSAGE_TOP},
        {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, PopupsLook::FIVE_PACK_MESSAGE_HEIGHT});
    for (int i = 0; i < PACK_SIZE; ++i) {
        engine::Vec2 offset = TileOffset(i);
        // TileOffset counts from the top of the tile block, so the block's own place in the body
        // is added here.
        offset.y += PopupsLook::FIVE_PACK_TILES_TOP;
        ElementUIView* tile = ElementUIView::Create(*frame.body, "Element" + std::to_string(i), TOP,
                                                    offset, PopupsLook::FIVE_PACK_TILE_SIZE,
                                                    {.emojiSize = PopupsLook::FIVE_PACK_EMOJI_SIZE,
                                                     .nameSize = PopupsLook::FIVE_PACK_NAME_SIZE});
        popup->_packViews.emplace_back(tile);
    }
    const ButtonParts noThanks =
        CreateCardButton(frame, "NoThanks", "No thanks", ButtonStyle::Secondary, 0, 2);
    const ButtonParts claimFree = CreateClaimButton(frame, "ClaimFree", "Claim free");
    const ButtonParts claim = CreateClaimButton(frame, "Claim", VideoMark::Label("Claim"));
    popup->_btnNoThanks = noThanks.button;
    popup->_btnClaimFree = claimFree.button;
    popup->_btnAdsClaim = claim.button;
    // Read while the button still sits where CreateCardButton put it; PlaceClaimButtons(false)
    // later moves it to 0. The free button shares the slot, so one value serves both.
    popup->_claimSideX = claim.object->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    BindClick(*claimFree.button, popup, &FivePackElementPopupUI::OnButtonClaimFreeClicked);
    BindClick(*claim.button, popup, &FivePackElementPopupUI::OnButtonClaimClicked);
    BindClick(*noThanks.button, popup, &FivePackElementPopupUI::OnButtonNoThanksClicked);
    return popup;
}

void FivePackElementPopupUI::OnOpen() {
    BasePopup::OnOpen();
    StartRoutine(Prepare(engine::Handle<FivePackElementPopupUI>(this)));
    ViewCalls::LoadBannerAds(true);
}

void FivePackElementPopupUI::OnClose() {
    BasePopup::OnClose();
    StopClaimPulses();
}

// Static, with a weak handle instead of `this`: the coroutine keeps its own copy of the handle
// across the wait and can tell afterwards whether the popup still exists.
engine::Routine FivePackElementPopupUI::Prepare(engine::Handle<FivePackElementPopupUI> popup) {
    popup->GetNewPackElement();
    popup->ShowPack();
    popup->ShowClaimButtons();
    if (popup->_btnNoThanks) {
        popup->_btnNoThanks->gameObject()->SetActive(false);
    }
    popup->PlaceClaimButtons(false);
    co_await engine::WaitForSeconds{NO_THANKS_DELAY};
    // The popup may be gone after the wait, so the handle is tested before a member is touched.
    if (popup && popup->_btnNoThanks) {
        popup->_btnNoThanks->gameObject()->SetActive(true);
        popup->PlaceClaimButtons(true);
    }
}

// Alone, the claim button sits in the middle of the card; beside the decline button it
// takes its side of the row.
void FivePackElementPopupUI::PlaceClaimButtons(bool besideNoThanks) {
    const float x = besideNoThanks ? _claimSideX : 0.0f;
    for (const auto& button : {_btnAdsClaim, _btnClaimFree}) {
        auto* rect = button ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) {
            continue;
        }
        // The slide runs only when the decline button appears. Centring is immediate, because a
        // reopened popup may still have its claim buttons at the side.
        if (besideNoThanks) {
            engine::DOAnchorPosX(rect, x, PopupsLook::FIVE_PACK_CLAIM_SLIDE_SECONDS)
                ->SetEase(engine::Ease::OutQuad);
        } else {
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        }
    }
}

void FivePackElementPopupUI::GetNewPackElement() {
    _elementIdList.clear();
    const GameManager& manager = _ctx->gameManager;
    const ProgressionManager& progression = _ctx->progression;
    const int left =
        progression.GetTotalElementCount() - progression.GetTotalUnlockedElementCount();
    // With 3 elements left the pack is 3; a negative difference, from counts that disagree, clamps
    // to 0 and the loop below does not draw.
    const int wanted = std::clamp(left, 0, PACK_SIZE);
    if (wanted < PACK_SIZE) {
        engine::Log::Warning("FivePackElementPopupUI: only ", left,
                             " elements left to unlock; the pack holds what is left");
    }
    for (int draw = 0; draw < MAX_DRAWS && static_cast<int>(_elementIdList.size()) < wanted;
         ++draw) {
        std::string id;
        const ElementInfo* info = nullptr;
        if (!manager.GetNewElement(id, info)) {
            break;
        }
        // A draw is not told what the pack already holds, so a repeat is dropped here; it still
        // uses up one of MAX_DRAWS.
        if (std::find(_elementIdList.begin(), _elementIdList.end(), id) == _elementIdList.end()) {
            _elementIdList.push_back(std::move(id));
        }
    }
}

void FivePackElementPopupUI::ShowPack() {
    for (size_t i = 0; i < _packViews.size(); ++i) {
        if (ElementUIView* tile = _packViews[i].Get()) {
            // A pack of 3 leaves tiles 3 and 4 hidden; they are given an empty id in place of one
            // from an earlier opening.
            tile->gameObject()->SetActive(i < _elementIdList.size());
            tile->SetData(_ctx->gameManager,
                          i < _elementIdList.size() ? _elementIdList[i] : std::string());
        }
    }
}

void FivePackElementPopupUI::ShowClaimButtons() {
    const bool freeUsed = _ctx->userData.HasClaimFreeFivePackElement();
    for (const auto& [button, shown] :
         {std::pair{_btnAdsClaim, freeUsed}, std::pair{_btnClaimFree, !freeUsed}}) {
        if (!button) {
            continue;
        }
        button->gameObject()->SetActive(shown);
        // The pulse starts on the hidden button too. StopClaimPulses resets both, so it need not
        // know which one was shown.
        PopupMotion::StartPulse(*button->gameObject());
    }
}

void FivePackElementPopupUI::StopClaimPulses() {
    for (const auto& button : {_btnAdsClaim, _btnClaimFree}) {
        if (button) {
            PopupMotion::StopPulse(*button->gameObject());
        }
    }
}

void FivePackElementPopupUI::OnButtonClaimFreeClicked() {
    ViewCalls::PlayClickSound();
    UserData& user = _ctx->userData;
    user.UnlockPackNewElement(_elementIdList);
    CloseSelf(false);
    // ShowClaimButtons reads this flag, so the next opening offers the interstitial claim instead.
    user.SetHasClaimFreeFivePackElement(true);
    OpenChallengeUnlockIfDue(*_ctx);
}

void FivePackElementPopupUI::OnButtonClaimClicked() {
    ViewCalls::PlayClickSound();
    engine::Handle<FivePackElementPopupUI> self(this);
    // Nothing is granted yet: GrantPack runs from the callback, and IfAlive drops the call if the
    // popup is gone by then.
    ViewCalls::ShowInterstitial(engine::IfAlive(self, &FivePackElementPopupUI::GrantPack), "claim");
}

void FivePackElementPopupUI::OnButtonNoThanksClicked() {
    ViewCalls::PlayClickSound();
    engine::Handle<FivePackElementPopupUI> self(this);
    // The close waits for the callback as well, so the tap alone does not dismiss the popup.
    ViewCalls::ShowInterstitial(
        engine::IfAlive(self, [](FivePackElementPopupUI& live) { live.CloseSelf(false); }),
        "no_thanks");
}

// Same steps as the free claim, minus the flag, which was already set when this button was shown.
void FivePackElementPopupUI::GrantPack() {
    _ctx->userData.UnlockPackNewElement(_elementIdList);
    CloseSelf(false);
    OpenChallengeUnlockIfDue(*_ctx);
}

}  // namespace Varnel
