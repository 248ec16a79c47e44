/*
 * Pages through the hot craft themes and lets the player unlock the shown one or start it. The
 * state is an index into the theme table plus the id found there: paging moves the index, then
 * SetData refills the card from the table and the save and ends by deciding which buttons take a
 * press. Unlocking, by money or by video, writes the save and runs SetData again. `_ctx` must be
 * set before OnOpen, which fetches the table. Play leaves through a callback that closes the
 * screen and starts the level.
 */
#include "game/ui/hotcraft/hot_craft_selection_menu.h"
#include "game/playfield/scene_context.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "game/content/all_config.h"
#include "game/playfield/hot_mode_manager.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/user_data.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/home/mode_entry.h"
#include "game/ui/hotcraft/hot_craft_look.h"
#include "game/ui/hotcraft/theme_picture.h"
#include "game/ui/popups/click_binding.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/game_analytics.h"

namespace Varnel {
namespace {

// Does nothing when the object is gone or was never supplied, so callers pass their handles
// unchecked; SetInteractable and SetText work the same way.
void SetShown(const engine::Handle<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* object = go.Get()) {
        object->SetActive(shown);
    }
}

void SetInteractable(const engine::Handle<engine::Button>& button, bool interactable) {
    if (engine::Button* b = button.Get()) {
        b->interactable = interactable;
    }
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) {
        t->SetText(value);
    }
}

// A theme is unlocked once, however many presses or videos ask for it.
void UnlockOnce(HotModeSaveData& save, int id) {
    if (!save.IsLevelUnlocked(id)) {
        save.UnlockLevel(id);
    }
}

}  // namespace

// Turns the builder's raw pointers into handles, so a part destroyed later reads as null instead
// of dangling. Content is left alone here: SetData fills it on open.
void HotCraftSelectionMenu::SetParts(const Parts& parts) {
    _btnBack = parts.back;
    _btnSetting = parts.setting;
    _btnNext = parts.next;
    _btnPrev = parts.prev;
    _btnPlay = parts.play;
    _btnUnlock = parts.unlock;
    _btnAdsUnlock = parts.adsUnlock;
    _goDisableBtnNext = parts.disableNext;
    _goDisableBtnPrev = parts.disablePrev;
    _goLockButtonGroup = parts.lockGroup;
    _goUnlockButtonGroup = parts.unlockGroup;
    _imgTheme = parts.theme;
    _elementViews.assign(parts.elementViews.begin(), parts.elementViews.end());
    _txtThemeName = parts.themeName;
    _txtUnlockPrice = parts.unlockPrice;
    _txtPage = parts.page;
    _txtPreviewTitle = parts.previewTitle;
    _goCompleted = parts.completed;
    // One table pairs each button with its handler; a button left null in Parts is skipped rather
    // than bound.
    const std::pair<engine::Button*, void (HotCraftSelectionMenu::*)()> bindings[] = {
        {parts.back, &HotCraftSelectionMenu::OnButtonBackClicked},
        {parts.setting, &HotCraftSelectionMenu::OnButtonSettingClicked},
        {parts.next, &HotCraftSelectionMenu::OnButtonNextClicked},
        {parts.prev, &HotCraftSelectionMenu::OnButtonPrevClicked},
        {parts.play, &HotCraftSelectionMenu::OnButtonPlayClicked},
        {parts.unlock, &HotCraftSelectionMenu::OnButtonUnlockClicked},
        {parts.adsUnlock, &HotCraftSelectionMenu::OnButtonAdsUnlockClicked}};
    for (const auto& [button, handler] : bindings) {
        if (button) {
            BindClick(*button, this, handler);
        }
    }
}

// An index past the last tile gives null, as does a tile that no longer exists, so a caller has
// one case to check.
ElementUIView* HotCraftSelectionMenu::ElementView(std::size_t k) const {
    return k < _elementViews.size() ? _elementViews[k].Get() : nullptr;
}

// Looks the theme up by id, not by `_curIndex`; the click handlers treat a null result as nothing
// to act on.
const HotModeLevelConfigData* HotCraftSelectionMenu::CurLevelConfigData() const {
    return _ctx->hotModeManager.GetLevelConfigData(_curLevelId);
}

void HotCraftSelectionMenu::OnOpen() {
    BaseUIView::OnOpen();
    _config = &_ctx->allConfig.HotModeLevelConfigDic();
    _curIndex = 0;
    // Holds the number of themes, not the last valid index: with 5 themes it is 5 and `_curIndex`
    // runs from 0 to 4. The page text and the arrow checks both rely on this.
    _lastIndex = _config ? static_cast<int>(_config->size()) : 0;
    _isLoading = false;
    SetData();
}

void HotCraftSelectionMenu::OnClose() {
    // A screen closed mid-load (the back key) must not keep touches locked.
    if (_isLoading) {
        // Needed only mid-load: the Play callback clears `_isLoading` before it closes the screen,
        // so a normal start skips this branch.
        _ctx->views.EnableInteract(this, false);
        _isLoading = false;
    }
    BaseUIView::OnClose();
}

// Needs `_curIndex` to lie within the table. The paging handlers check the bounds before they move
// it, and OnOpen resets it to 0.
void HotCraftSelectionMenu::SetData() {
    if (!_config || _config->empty()) {
        engine::Log::Error("HotCraftSelectionMenu: there are no hot craft themes");
        _curLevelId = 0;
        // With no themes `_lastIndex` is 0, so the index counts as both first and last and both
        // arrows go off.
        UpdateButtonInteractable();
        return;
    }
    const HotModeLevelConfigData& level = _config->nth(static_cast<std::size_t>(_curIndex))->second;
    _curLevelId = level.Id;
    HotModeSaveData& save = _ctx->hotModeSaveData;
    // Must come before IsLevelUnlocked is read, or a free theme would show its unlock group the
    // first time it is paged to.
    save.CheckUnlockFreeLevel(level.Id);
    const bool unlocked = save.IsLevelUnlocked(level.Id);
    SetText(_txtThemeName, level.ThemeName);
    SetText(_txtUnlockPrice, std::to_string(level.UnlockPrice));
    // The index counts from 0 and the page from 1: index 2 of 5 themes reads "3 / 5".
    SetText(_txtPage, std::to_string(_curIndex + 1) + " / " + std::to_string(_lastIndex));
    // The preview shows a few of them: the title says how many the theme holds.
    SetText(_txtPreviewTitle,
            "Craft all " + std::to_string(level.IngameElementList.size()) + " elements");
    if (ThemePicture* picture = _imgTheme.Get()) {
        picture->SetTheme(&level);
    }
    // The shown tiles sit centred in their row; tiles past the preview list hide.
    const std::size_t shown = std::min(level.HomeElementList.size(), _elementViews.size());
    for (std::size_t k = 0; k < shown; ++k) {
        if (ElementUIView* view = _elementViews[k].Get()) {
            view->SetData(_ctx->hotModeManager.GetElementInfo(level.HomeElementList[k]));
            view->gameObject()->SetActive(true);
            const float step = HotCraftLook::PREVIEW_TILE_SIZE.x + HotCraftLook::PREVIEW_GAP;
            // Offsets the tile from the row's middle in whole or half steps: 3 tiles sit at -1, 0
            // and 1 step, 4 tiles at -1.5, -0.5, 0.5 and 1.5. `shown - 1` is unsigned and would
            // wrap at 0, but the loop body does not run then.
            const float x = (static_cast<float>(k) - static_cast<float>(shown - 1) * 0.5f) * step;
            view->gameObject()->GetComponent<engine::RectTransform>()->Place(
                Korvane::ViewBuilder::TOP, {x, HotCraftLook::PREVIEW_TOP},
                HotCraftLook::PREVIEW_TILE_SIZE);
        }
    }
    for (std::size_t k = shown; k < _elementViews.size(); ++k) {
        if (ElementUIView* view = _elementViews[k].Get()) {
            view->gameObject()->SetActive(false);
        }
    }
    SetShown(_goCompleted, save.IsLevelCompleted(level.Id));
    // The two groups are opposites of one flag, so one of them is up at a time: unlock choices or
    // Play.
    SetShown(_goLockButtonGroup, !unlocked);
    SetShown(_goUnlockButtonGroup, unlocked);
    UpdateButtonInteractable();
}

// Sets the money button and the arrows from the current state; it changes neither the index nor
// the save. A balance equal to the price is enough to buy.
void HotCraftSelectionMenu::UpdateButtonInteractable() {
    const HotModeLevelConfigData* level = CurLevelConfigData();
    const float money = _ctx->userData.GetCurrencyAmount(ECurrencyType::Money);
    SetInteractable(_btnUnlock, level && money >= static_cast<float>(level->UnlockPrice));
    const bool first = _curIndex == 0;
    const bool last = _curIndex + 1 >= _lastIndex;
    SetInteractable(_btnPrev, !first);
    // The greyed face stands in for an arrow exactly while that arrow is off, so both calls take
    // the same flag.
    SetShown(_goDisableBtnPrev, first);
    SetInteractable(_btnNext, !last);
    SetShown(_goDisableBtnNext, last);
}

void HotCraftSelectionMenu::OnButtonNextClicked() {
    ViewCalls::PlayClickSound();
    if (_curIndex + 1 < _lastIndex) {
        ++_curIndex;
        SetData();
    }
}

void HotCraftSelectionMenu::OnButtonPrevClicked() {
    ViewCalls::PlayClickSound();
    if (_curIndex > 0) {
        --_curIndex;
        SetData();
    }
}

void HotCraftSelectionMenu::OnButtonUnlockClicked() {
    ViewCalls::PlayClickSound();
    const HotModeLevelConfigData* level = CurLevelConfigData();
    UserData& user = _ctx->userData;
    // Checked again here: a press can arrive after the money went elsewhere, and a theme
    // is bought once.
    if (!level || _ctx->hotModeSaveData.IsLevelUnlocked(level->Id) ||
        user.GetCurrencyAmount(ECurrencyType::Money) < static_cast<float>(level->UnlockPrice)) {
        // A refused press refreshes the buttons, so the unlock button matches the current balance
        // again.
        UpdateButtonInteractable();
        return;
    }
    // The price is taken before the unlock, whose SetData call then computes the buttons from the
    // reduced balance.
    user.ModifyCurrencyDic(ECurrencyType::Money, -static_cast<float>(level->UnlockPrice));
    Unlock(level->Id);
}

void HotCraftSelectionMenu::OnButtonAdsUnlockClicked() {
    ViewCalls::PlayClickSound();
    const engine::Handle<HotCraftSelectionMenu> self(this);
    // Copied now, because `_curLevelId` follows the page and may name another theme when the
    // reward arrives.
    const int id = _curLevelId;
    // The reward may come frames later, after the player paged on: it unlocks the theme
    // the video was watched for.
    ViewCalls::ShowRewardVideo(
        [self, id, &save = _ctx->hotModeSaveData] {
            if (HotCraftSelectionMenu* menu = self.Get()) {
                menu->Unlock(id);
            } else {
                UnlockOnce(save, id);
            }
        },
        "");
}

void HotCraftSelectionMenu::Unlock(int id) {
    UnlockOnce(_ctx->hotModeSaveData, id);
    // Redraws the theme on show, which after a late video reward may not be the one just unlocked.
    SetData();
}

void HotCraftSelectionMenu::OnButtonPlayClicked() {
    ViewCalls::PlayClickSound();
    const HotModeLevelConfigData* level = CurLevelConfigData();
    // A second press while the scene is loading is dropped, so a level is not started twice.
    if (!level || _isLoading) {
        return;
    }
    // Id and name are copied for the callback, which must not depend on this menu still existing;
    // `_ctx` is captured as its own pointer for the same reason.
    const int id = level->Id;
    const std::string themeName = level->ThemeName;
    const engine::Handle<HotCraftSelectionMenu> self(this);
    // A "Game" that is loaded already runs the callback at once, inside this call.
    _isLoading = true;
    const bool started =
        ModeEntry::LoadGameScene(_ctx->views, *this, this, [self, id, themeName, ctx = _ctx] {
            if (HotCraftSelectionMenu* menu = self.Get()) {
                // Cleared before closing, so OnClose does not take this for a screen closed
                // mid-load.
                menu->_isLoading = false;
                menu->CloseSelf(false);
            }
            // Outside the check on the menu: the level starts and is logged even if the screen was
            // closed while loading.
            ctx->hotModeManager.PlayLevel(id);
            ctx->analytics.LogLevelStartEvent(themeName);
        });
    if (!started) {
        // No load began, so the flag is taken back and Play can be pressed again.
        _isLoading = false;
    }
}

void HotCraftSelectionMenu::OnButtonSettingClicked() {
    ViewCalls::PlayClickSound();
    _ctx->views.Open(ViewIds::SETTING_POPUP);
}

void HotCraftSelectionMenu::OnButtonBackClicked() {
    ViewCalls::PlayClickSound();
    _ctx->views.Open(ViewIds::HOME_MENU);
    CloseSelf(false);
}

}  // namespace Varnel
