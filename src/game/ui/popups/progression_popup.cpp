/*
 * Shows the player's discoveries as a percentage, a count and one bar for each tier group. Build
 * creates the widgets with provisional texts, and OnOpen fills them through SetData. Nothing here
 * subscribes to changes, so the labels stay as they were at the last SetData call. Opening and
 * closing also make the ad calls, after the base class has done its part.
 */
#include "game/ui/popups/progression_popup.h"

#include <cmath>

#include "engine/log.h"
#include "engine/ui/rect_transform.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/scene_context.h"
#include "game/progress/progression_manager.h"
#include "game/progress/user_data.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/popups/popups_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

// Captions go by row position, not by the record's group key. SetData hands the record's groups to
// the bars in the order it meets them, so a caption fits its bar only while that order matches
// this list. Raising GROUP_COUNT without adding a caption leaves a null pointer at the end, which
// CreateGroupRow would pass on as the text.
const char* const GROUP_CAPTIONS[ProgressionPopup::GROUP_COUNT] = {
    "Tier 1–20", "Tier 21–40", "Tier 41–60", "Tier 61–80", "Tier 81–100", "Tier 101+"};

const std::string EMPTY;

ProgressBar* CreateGroupRow(engine::GameObject& parent, int group) {
    // The last group, 5, starts at 250 + 5 * 100 = 750.
    const float top = PopupsLook::PROGRESSION_BARS_TOP +
                      PopupsLook::PROGRESSION_ROW_HEIGHT * static_cast<float>(group);
    engine::GameObject* row = CreateRect(parent, "Group" + std::to_string(group), TOP, {0.0f, top},
                                         {0.0f, PopupsLook::PROGRESSION_ROW_HEIGHT});
    auto* rect = row->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetSizeDelta({0.0f, PopupsLook::PROGRESSION_ROW_HEIGHT});
    engine::Text* caption = CreateLabel(
        *row, "Caption", GROUP_CAPTIONS[group],
        {.size = Style::SMALL_SIZE, .color = Style::INK_SOFT}, {0.0f, 0.5f}, {0.0f, 0.0f},
        {PopupsLook::PROGRESSION_CAPTION_WIDTH, PopupsLook::PROGRESSION_CAPTION_HEIGHT});
    caption->alignment = engine::TextAlign::Left;
    engine::GameObject* barObject = CreateStretched(*row, "Bar");
    auto* barRect = barObject->GetComponent<engine::RectTransform>();
    // Centres the bar in its row: (100 - 60) * 0.5 = 20 above and below. From the left it starts
    // at 250 + 16 = 266, after the caption and the gap. The far corner's offset is negative
    // because it is measured inwards from the parent's opposite corner.
    const float inset =
        (PopupsLook::PROGRESSION_ROW_HEIGHT - PopupsLook::PROGRESSION_BAR_HEIGHT) * 0.5f;
    barRect->SetOffsetMin(
        {PopupsLook::PROGRESSION_CAPTION_WIDTH + PopupsLook::PROGRESSION_BAR_GAP, inset});
    barRect->SetOffsetMax({0.0f, -inset});
    return ProgressBar::Build(*barObject);
}

const std::string& TextOf(const engine::Handle<engine::Text>& text) {
    return text ? text->text() : EMPTY;
}

}  // namespace

ProgressionPopup* ProgressionPopup::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* popup = root.AddComponent<ProgressionPopup>();
    popup->_ctx = &ctx;
    PopupFrame frame = CreatePopupFrame(root, PopupsLook::PROGRESSION_CARD_HEIGHT, "Progress");
    popup->SetAnimator(frame.animator);
    popup->_txtPercent = CreateLabel(
        *frame.body, "Percent", "1%",
        {.size = PopupsLook::PROGRESSION_PERCENT_SIZE, .color = Style::ACCENT, .bold = true}, TOP,
        {0.0f, 0.0f},
        {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, PopupsLook::PROGRESSION_PERCENT_HEIGHT});
    popup->_txtProgress = CreateLabel(
        *frame.body, "Progress", "0/0", {.size = Style::BODY_SIZE, .bold = true}, TOP,
        {0.0f, PopupsLook::PROGRESSION_SUBTITLE_TOP},
        {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, PopupsLook::PROGRESSION_SUBTITLE_HEIGHT});
    for (int group = 0; group < GROUP_COUNT; ++group) {
        // The order of this list is the order of the rows on the card; SetData and Bar both rely
        // on it.
        popup->_progressBars.emplace_back(CreateGroupRow(*frame.body, group));
    }
    const ButtonParts close = CreateCardButton(frame, "Close", "Close", ButtonStyle::Primary, 0, 1);
    popup->_btnClose = close.button;
    BindClick(*close.button, popup, &ProgressionPopup::OnButtonCloseClicked);
    return popup;
}

void ProgressionPopup::OnOpen() {
    BasePopup::OnOpen();
    SetData();
    ViewCalls::LoadBannerAds(true);
}

void ProgressionPopup::OnClose() {
    BasePopup::OnClose();
    ViewCalls::HideMRECs();
}

void ProgressionPopup::SetData() {
    const ProgressionManager& progression = _ctx->progression;
    if (_txtPercent) {
        // Rounded down, so 99.9 shows as 99% and 100% appears only once the share really gets
        // there. In the same way, a share below 1 shows as 0%.
        const float percent = progression.GetUnlockPercentage();
        _txtPercent->SetText(std::to_string(static_cast<int>(std::floor(percent))) + "%");
    }
    if (_txtProgress) {
        // The colour tag wraps only the unlocked count: with 12 of 300 found, the 12 is green and
        // the rest keeps the label's colour.
        _txtProgress->SetText("<color=#0C9E1A>" +
                              std::to_string(progression.GetTotalUnlockedElementCount()) +
                              "</color>/" + std::to_string(progression.GetTotalElementCount()));
    }
    // Pairs groups and bars by position. If the record has fewer groups than there are bars, the
    // remaining bars are left untouched.
    size_t i = 0;
    for (const auto& [group, count] : _ctx->userData.TierUnlockProgressDic()) {
        (void)count;
        // With six bars, a seventh group arrives with i = 6 and ends the loop, so one call logs at
        // most one warning however many groups are left over.
        if (i >= _progressBars.size()) {
            engine::Log::Warning("ProgressionPopup: the record has more tier groups than the ",
                                 _progressBars.size(), " bars; group ", group, " is not shown");
            break;
        }
        // The bar gets the manager and the group key, not the record's count. A bar that is gone
        // is skipped but still uses up its position, so the later groups keep their own rows.
        if (ProgressBar* bar = _progressBars[i].Get()) {
            bar->SetData(progression, group);
        }
        ++i;
    }
}

void ProgressionPopup::OnButtonCloseClicked() {
    ViewCalls::PlayClickSound();
    CloseSelf(false);
}

const std::string& ProgressionPopup::PercentText() const {
    return TextOf(_txtPercent);
}

const std::string& ProgressionPopup::ProgressText() const {
    return TextOf(_txtProgress);
}

// Gives null both for an index out of range and for a bar that no longer exists.
ProgressBar* ProgressionPopup::Bar(int index) const {
    return index >= 0 && index < static_cast<int>(_progressBars.size())
               ? _progressBars[static_cast<size_t>(index)].Get()
               : nullptr;
}

}  // namespace Varnel
