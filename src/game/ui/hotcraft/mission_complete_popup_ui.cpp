/*
 * Builds and runs the popup that pays out a won themed level. Build creates the widgets once;
 * OnOpen resets the state of one opening and starts the arrow's sweep, and every update of that
 * sweep works the reward out again from the arrow's position, which also moves the marked segment.
 * Either button may pay money into the user data: _rewardPaid and _leaving together keep that to
 * one payment per opening and stop the way back from starting twice. Both ways back unload the
 * game scene before the theme selection opens, in callbacks that hold the popup by handle because
 * it may be gone by then.
 */
#include "game/ui/hotcraft/mission_complete_popup_ui.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_tweens.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/scene_context.h"
#include "game/progress/user_data.h"
#include "game/ui/common/video_mark.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/endless/endless_look.h"
#include "game/ui/endless/number_text.h"
#include "game/ui/hotcraft/hot_craft_flow.h"
#include "game/ui/hotcraft/hot_craft_look.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/popups/popup_motion.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = HotCraftLook;

constexpr const char* TITLE = "Mission complete!";
constexpr const char* CAPTION = "Stop the arrow to multiply your reward";
// Build indexes the colours with the multipliers' index, so a multiplier added without its colour
// stops the build here instead of reading past the array.
static_assert(Look::SEGMENT_COLORS.size() == MissionCompletePopupUI::MULTIPLY_VALUES.size(),
              "a colour for every multiplier");

}  // namespace

// Creates the widgets and keeps handles to those that change later. The amounts are placeholders
// ("0" or empty) until OnOpen writes them, and nothing moves before that. _ctx has to be set here,
// since both button handlers pay through it.
MissionCompletePopupUI* MissionCompletePopupUI::Build(engine::GameObject& root,
                                                      const SceneContext& ctx) {
    auto* popup = root.AddComponent<MissionCompletePopupUI>();
    popup->_ctx = &ctx;
    PopupFrame frame = CreatePopupFrame(root, Look::MISSION_POPUP_HEIGHT, TITLE);
    popup->SetAnimator(frame.animator);

    engine::GameObject* reward = CreateRect(*frame.body, "Reward", TOP, {0, 0}, Look::REWARD_SIZE);
    CreateLabel(*reward, "Coin", SpriteMarkup(EndlessLook::Icon::COIN),
                {.size = Look::REWARD_ICON_SIZE, .autoSize = false}, {0.0f, 0.5f},
                {Look::REWARD_INSET, 0}, {Look::REWARD_ICON_WIDTH, Look::REWARD_SIZE.y});
    popup->_txtAmount = CreateLabel(
        *reward, "Amount", "0",
        {.size = Look::REWARD_AMOUNT_SIZE, .color = Style::REWARD, .bold = true}, {1.0f, 0.5f},
        {-Look::REWARD_INSET, 0}, {Look::REWARD_AMOUNT_WIDTH, Look::REWARD_SIZE.y});
    CreateLabel(*frame.body, "Caption", CAPTION,
                {.size = Style::SMALL_SIZE, .color = Style::INK_SOFT}, TOP,
                {0, Look::MISSION_CAPTION_TOP}, Look::MISSION_CAPTION_BOX);

    // The bar: five segments, each with its multiplier and a marker frame.
    const engine::Vec2 barSize = Look::MULTIPLIER_BAR_SIZE;
    engine::GameObject* bar =
        CreateRect(*frame.body, "MultiplierBar", TOP, {0, Look::MULTIPLIER_BAR_TOP}, barSize);
    // The segments share the bar's width equally, just as GetMultiplyValue splits the arrow's
    // range equally. The picture and the payout agree as long as that range spans the bar, so a
    // change to the bar's width has to go with the START and END positions.
    const float segment = barSize.x / static_cast<float>(MULTIPLY_VALUES.size());
    for (std::size_t i = 0; i < MULTIPLY_VALUES.size(); ++i) {
        engine::GameObject* part =
            CreateRect(*bar, "Part" + std::to_string(i), {0.0f, 0.0f},
                       {segment * static_cast<float>(i), 0}, {segment, barSize.y});
        AddBox(*part, Look::SEGMENT_COLORS[i], Look::SEGMENT_RADIUS)->raycastTarget = false;
        CreateLabel(*part, "Value", "x" + std::to_string(MULTIPLY_VALUES[i]),
                    {.size = Look::SEGMENT_VALUE_SIZE, .color = Style::INK, .bold = true}, CENTER,
                    {0, 0}, {segment, barSize.y});
        engine::GameObject* marker = CreateStretched(*part, "Marker");
        // The fill is fully transparent, so the marker shows as an outline and the segment's
        // colour and multiplier stay visible. It starts hidden; GetMultiplyValue switches it on
        // when the arrow is over this segment.
        engine::Image* frameBox = AddBox(*marker, engine::Color{0, 0, 0, 0}, Look::SEGMENT_RADIUS);
        frameBox->outlineWidth = Look::SEGMENT_MARKER_WIDTH;
        frameBox->outlineColor = Style::INK;
        frameBox->raycastTarget = false;
        marker->SetActive(false);
        popup->_rtPointItems[i] = marker;
    }
    // Anchored x runs from START (the bar's left end) to END (its right end).
    engine::GameObject* track =
        CreateRect(*bar, "ArrowTrack", {0.0f, 0.0f},
                   {-START_ARROW_POS_X - Look::ARROW_SIZE.x * 0.5f, -Look::ARROW_SIZE.y},
                   {barSize.x, Look::ARROW_SIZE.y});
    engine::GameObject* arrow =
        CreateRect(*track, "Arrow", {0.0f, 0.0f}, {START_ARROW_POS_X, 0}, Look::ARROW_SIZE);
    CreateLabel(*arrow, "Glyph", "▼",
                {.size = Look::ARROW_GLYPH_SIZE, .color = Style::INK, .autoSize = false}, CENTER,
                {0, 0}, Look::ARROW_SIZE);
    popup->_rtArrow = arrow->GetComponent<engine::RectTransform>();

    const ButtonParts noThanks =
        CreateCardButton(frame, "NoThanks", "No thanks", ButtonStyle::Secondary, 0, 2);
    const ButtonParts ads = CreateCardButton(frame, "Ads", "", ButtonStyle::Primary, 1, 2);
    ads.face->color = Style::REWARD;
    CreateLabel(*ads.object, "Video", VideoMark::Markup(),
                {.size = Look::VIDEO_ICON_SIZE, .autoSize = false}, {0.0f, 0.5f},
                {Look::VIDEO_ICON_LEFT, 0}, {Look::VIDEO_ICON_BOX, Look::VIDEO_ICON_BOX});
    popup->_txtAdsAmount =
        CreateLabel(*ads.object, "AdsAmount", "0",
                    {.size = Look::VIDEO_AMOUNT_SIZE, .color = Style::CARD, .bold = true},
                    {0.0f, 0.5f}, {Look::VIDEO_AMOUNT_LEFT, 0}, Look::VIDEO_AMOUNT_BOX);
    // The amount changes its digits while the arrow sweeps; aligned left, it keeps a fixed start
    // beside the video icon.
    popup->_txtAdsAmount->alignment = engine::TextAlign::Left;
    popup->_btnAds = ads.button;
    popup->_btnNoThanks = noThanks.button;
    BindClick(*ads.button, popup, &MissionCompletePopupUI::OnButtonAdsClicked);
    BindClick(*noThanks.button, popup, &MissionCompletePopupUI::OnButtonNoThanksClicked);
    return popup;
}

// The same popup object can be opened again, so the flags, the mark and any tween left from before
// are cleared first. Both flags must be false again here, or the buttons would pay nothing or not
// respond.
void MissionCompletePopupUI::OnOpen() {
    BasePopup::OnOpen();
    _rewardPaid = false;
    _leaving = false;
    _lastPartIndex = -1;
    StopMotion();
    const engine::Handle<MissionCompletePopupUI> self(this);
    if (engine::RectTransform* arrow = _rtArrow.Get()) {
        auto sweep = engine::DOAnchorPosX(arrow, END_ARROW_POS_X, ARROW_SWEEP_SECONDS);
        // The sweep repeats without end, back and forth, until StopMotion kills it. The callback
        // holds a handle and not a bare pointer, so an update that comes after the popup has gone
        // does nothing. GetRewardAmount marks the segment as a side effect, which is how the
        // marker follows the arrow.
        sweep->SetLoops(-1, engine::LoopType::Yoyo).OnUpdate([self] {
            if (MissionCompletePopupUI* popup = self.Get()) {
                if (engine::Text* amount = popup->_txtAdsAmount.Get()) {
                    amount->SetText(FormatNumber(static_cast<float>(popup->GetRewardAmount())));
                }
            }
        });
        _arrowTween = sweep->Handle();
    }
    if (engine::Text* amount = _txtAmount.Get()) {
        amount->SetText(FormatNumber(static_cast<float>(BASE_REWARD)));
    }
    // Fills in the amount and marks the first segment at once, without waiting for the sweep's
    // first update.
    if (engine::Text* amount = _txtAdsAmount.Get()) {
        amount->SetText(FormatNumber(static_cast<float>(GetRewardAmount())));
    }
    if (engine::Button* ads = _btnAds.Get()) {
        PopupMotion::StartPulse(*ads->gameObject());
    }
    StartRoutine(ShowNoThanksLater(self));
}

void MissionCompletePopupUI::OnClose() {
    BasePopup::OnClose();
    StopMotion();
}

// Used in three places: before a new sweep in OnOpen, at the paying press, and on closing. It
// leaves the arrow and the mark where they are, so the segment that was paid stays visible.
void MissionCompletePopupUI::StopMotion() {
    _arrowTween.Kill();
    if (engine::Button* ads = _btnAds.Get()) {
        PopupMotion::StopPulse(*ads->gameObject());
    }
}

// Hides "No thanks" and brings it back after NO_THANKS_DELAY, 3 seconds. The popup is passed as a
// handle because the routine is suspended in between.
engine::Routine MissionCompletePopupUI::ShowNoThanksLater(
    engine::Handle<MissionCompletePopupUI> popup) {
    if (popup->_btnNoThanks) {
        popup->_btnNoThanks->gameObject()->SetActive(false);
    }
    co_await engine::WaitForSeconds{NO_THANKS_DELAY};
    // The popup or its button may have been destroyed during the wait, so both are checked again.
    if (popup && popup->_btnNoThanks) {
        popup->_btnNoThanks->gameObject()->SetActive(true);
    }
}

// Splits the arrow's range of 700 (-50 to 650) into five parts of 140. At x = 300 the index is 350
// / 140 = 2.5, cut to 2, which gives x5; that segment runs from 230 up to 370. At x = 650 the
// division gives 5, one past the end, and the clamp brings it back to 4, x2. Positions left of the
// start are clamped to 0. Besides returning the value it switches the markers, so a call with some
// other x also moves the mark.
int MissionCompletePopupUI::GetMultiplyValue(float x) {
    const float part = (END_ARROW_POS_X - START_ARROW_POS_X) / MULTIPLY_VALUES.size();
    const int last = static_cast<int>(MULTIPLY_VALUES.size()) - 1;
    const int index = std::clamp(static_cast<int>((x - START_ARROW_POS_X) / part), 0, last);
    for (std::size_t i = 0; i < _rtPointItems.size(); ++i) {
        if (engine::GameObject* marker = _rtPointItems[i].Get()) {
            marker->SetActive(static_cast<int>(i) == index);
        }
    }
    _lastPartIndex = index;
    return MULTIPLY_VALUES[static_cast<std::size_t>(index)];
}

// The multiplier times the base of 1000, so from 2000 to 5000. Without an arrow the start position
// counts, which gives x2.
int MissionCompletePopupUI::GetRewardAmount() {
    const engine::RectTransform* arrow = _rtArrow.Get();
    return GetMultiplyValue(arrow ? arrow->AnchoredPosition().x : START_ARROW_POS_X) * BASE_REWARD;
}

int MissionCompletePopupUI::MarkedSegment() const {
    return _lastPartIndex;
}

void MissionCompletePopupUI::OnButtonAdsClicked() {
    ViewCalls::PlayClickSound();
    if (_leaving) {
        return;
    }
    // The money comes with the press. A second press (no video was ready the first time)
    // only asks for the video again.
    if (!_rewardPaid) {
        _rewardPaid = true;
        // The amount is read before the motion stops and then written to the label again, so the
        // number shown is the one paid, whatever the last update had displayed.
        const int amount = GetRewardAmount();
        StopMotion();
        if (engine::Text* text = _txtAdsAmount.Get()) {
            text->SetText(FormatNumber(static_cast<float>(amount)));
        }
        _ctx->userData.ModifyCurrencyDic(ECurrencyType::Money, static_cast<float>(amount));
    }
    const engine::Handle<MissionCompletePopupUI> self(this);
    ViewCalls::ShowRewardVideo(
        [self] {
            // The player may have pressed "No thanks" before the reward arrives; _leaving then
            // makes this callback do nothing, so the scene is not unloaded a second time.
            if (MissionCompletePopupUI* popup = self.Get(); popup && !popup->_leaving) {
                popup->_leaving = true;
                popup->ReturnToSelection();
            }
        },
        "");
}

// The views are captured by reference, apart from the popup, so the selection opens even if the
// popup has gone during the unload. They belong to the scene context, which outlives the view.
void MissionCompletePopupUI::ReturnToSelection() {
    const engine::Handle<MissionCompletePopupUI> self(this);
    HotCraftFlow::UnloadGameScene(*this, [self, &views = _ctx->views] {
        HotCraftFlow::OpenSelection(views);
        if (self) {
            self->CloseSelf(false);
        }
    });
}

void MissionCompletePopupUI::OnButtonNoThanksClicked() {
    ViewCalls::PlayClickSound();
    if (_leaving) {
        return;
    }
    // Set before the unload begins, so that further presses on either button and a late video
    // reward are ignored while it runs.
    _leaving = true;
    // Without a video the multiplied reward paid at the press stays, and no more is
    // added: the player is never stuck here waiting for an ad.
    if (!_rewardPaid) {
        _ctx->userData.ModifyCurrencyDic(ECurrencyType::Money, static_cast<float>(BASE_REWARD));
    }
    const engine::Handle<MissionCompletePopupUI> self(this);
    // Here the popup closes first, then the interstitial is shown, and the selection opens from
    // its callback. That callback needs just the views, as the popup is closed by then.
    HotCraftFlow::UnloadGameScene(*this, [self, &views = _ctx->views] {
        if (self) {
            self->CloseSelf(false);
        }
        ViewCalls::ShowInterstitial([&views] { HotCraftFlow::OpenSelection(views); },
                                    "close_mission");
    });
}

}  // namespace Varnel
