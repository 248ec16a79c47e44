/*
 * Runs the screen shown during a hot craft level: theme name and picture, the count of found
 * elements, and the element panel with its search. SetData draws all of it on open; after that,
 * each newly unlocked element arrives as an event that refreshes the panel and the count. The
 * session is looked up afresh from the play field whenever it is needed, and the level's start
 * list stands in when there is none. `_ctx` must be set before SetParts, which captures it for the
 * search.
 */
#include "game/ui/hotcraft/hot_menu.h"
#include "game/playfield/scene_context.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/ui_manager.h"
#include "game/modes/hot_mode.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/hot_mode_manager.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/endless/element_panel_ui.h"
#include "game/ui/endless/element_search.h"
#include "game/ui/endless/field_rects_publisher.h"
#include "game/ui/hotcraft/hot_craft_flow.h"
#include "game/ui/hotcraft/theme_picture.h"
#include "game/ui/popups/click_binding.h"

namespace Varnel {
namespace {

// The running session, or null when no hot craft play field is up (the gallery).
const HotSessionData* CurrentSession(const SceneContext& ctx) {
    const GameModeController* field = ctx.PlayField();
    // The cast gives null both for a missing mode and for one of another type, so the caller sees
    // a single "no session" case. The result points into the mode and should not be kept beyond
    // the call at hand.
    const auto* mode = field ? dynamic_cast<const HotMode*>(field->HotMode()) : nullptr;
    return mode ? &mode->SessionData() : nullptr;
}

// The session's elements matching a search, by their names in the hot craft table: a
// search never offers an element the session does not hold.
std::vector<std::string> SearchSession(const SceneContext& ctx, std::string_view text) {
    const HotSessionData* session = CurrentSession(ctx);
    if (!session) {
        return {};
    }
    return SearchIdsByName(
        session->elementList,
        [&themes = ctx.hotModeManager](const std::string& id) -> std::string_view {
            // An id missing from the table gets an empty name instead of a null access. The view
            // returned points into the table's own string, so nothing is copied per element.
            const ElementInfo* info = themes.GetElementInfo(id);
            return info ? std::string_view(info->name) : std::string_view();
        },
        text);
}

}  // namespace

void HotMenu::SetParts(Parts parts) {
    if (parts.panel) {
        // Captures the context pointer, not the menu, so the panel's search does not depend on the
        // menu object.
        parts.panel->SetSearchSource(
            [ctx = _ctx](std::string_view text) { return SearchSession(*ctx, text); });
    }
    _fieldRects = gameObject()->AddComponent<FieldRectsPublisher>();
    _fieldRects->SetParts(*_ctx, parts.panel.Get(), parts.fieldCovers);
    const std::pair<engine::Button*, void (HotMenu::*)()> bindings[] = {
        {parts.home.Get(), &HotMenu::OnButtonHomeClicked},
        {parts.clear.Get(), &HotMenu::OnButtonClearClicked},
        {parts.setting.Get(), &HotMenu::OnButtonSettingClicked}};
    for (const auto& [button, handler] : bindings) {
        if (button) {
            BindClick(*button, this, handler);
        }
    }
    // Has to stay last: the move empties `parts`, which the lines above still read.
    _parts = std::move(parts);
}

void HotMenu::OnOpen() {
    BaseUIView::OnOpen();
    ViewCalls::ShowScreenBanner();
    const engine::Handle<HotMenu> self(this);
    // Drops any subscription left from an earlier open, so one discovery cannot call the handler
    // twice.
    _whileOpen.Clear();
    _whileOpen.Add(HotMode::OnNewElementUnlocked,
                   engine::IfAlive(self, &HotMenu::OnNewElementUnlocked));
    SetData();
    if (FieldRectsPublisher* fieldRects = _fieldRects.Get()) {
        fieldRects->Publish();
    }
}

void HotMenu::OnClose() {
    // The event belongs to the HotMode class, not to this screen, so without this a closed menu
    // would go on reacting to discoveries.
    _whileOpen.Clear();
    BaseUIView::OnClose();
}

void HotMenu::SetData() {
    const HotModeManager& manager = _ctx->hotModeManager;
    // Stored first because UpdateTargetGroup reads it. With no such level the name is blank, the
    // count reads from empty lists and the panel starts with no elements.
    _curLevelData = manager.GetLevelConfigData(manager.CurLevel());
    if (engine::Text* name = _parts.themeName.Get()) {
        name->SetText(_curLevelData ? _curLevelData->ThemeName : "");
    }
    if (ThemePicture* picture = _parts.theme.Get()) {
        picture->SetTheme(_curLevelData);
    }
    UpdateTargetGroup();
    if (ElementPanelUI* panel = _parts.panel.Get()) {
        panel->Init(_curLevelData ? _curLevelData->StartElementList : std::vector<std::string>{});
    }
}

void HotMenu::UpdateTargetGroup() {
    const HotSessionData* session = CurrentSession(*_ctx);
    // A running session counts what has been found so far; without one the start elements are
    // counted, and without a level the result is 0.
    const std::size_t found = session         ? session->elementList.size()
                              : _curLevelData ? _curLevelData->StartElementList.size()
                                              : 0;
    const std::size_t total = _curLevelData ? _curLevelData->IngameElementList.size() : 0;
    if (engine::Text* target = _parts.target.Get()) {
        target->SetText(std::to_string(found) + "/" + std::to_string(total));
    }
    if (engine::Image* fill = _parts.fillBar.Get()) {
        // 12 found of 40 gives "12/40" and a bar at 0.3. An empty level is caught first, since 0
        // divided by 0 would not be a usable fill.
        fill->SetFillAmount(total == 0 ? 0.0f
                                       : static_cast<float>(found) / static_cast<float>(total));
    }
}

void HotMenu::OnNewElementUnlocked() {
    ElementPanelUI* panel = _parts.panel.Get();
    // The panel is refreshed only while a session runs, but the count is updated either way.
    if (CurrentSession(*_ctx) && panel) {
        panel->RefreshAfterDiscovery();
    }
    UpdateTargetGroup();
}

void HotMenu::OnButtonHomeClicked() {
    ViewCalls::PlayClickSound();
    const engine::Handle<HotMenu> self(this);
    // Leaving waits for the interstitial's callback, and GoHome is skipped if the menu has been
    // destroyed by then.
    ViewCalls::ShowInterstitial(engine::IfAlive(self, &HotMenu::GoHome), "home_mini_game");
}

// Clears the field while the scene still exists, then unloads it and opens the home menu from the
// callback.
void HotMenu::GoHome() {
    if (GameModeController* field = _ctx->PlayField()) {
        field->ClearAll();
    }
    const engine::Handle<HotMenu> self(this);
    // The view manager is captured by reference because the menu may be gone once the scene is
    // unloaded: home opens regardless, and only the closing needs the menu.
    HotCraftFlow::UnloadGameScene(*this, [self, &views = _ctx->views] {
        views.Open(ViewIds::HOME_MENU);
        if (self) {
            self->CloseSelf(false);
        }
    });
}

void HotMenu::OnButtonClearClicked() {
    ViewCalls::PlayClickSound();
    // Nothing is cleared by the press itself; it only brings up the notice popup.
    _ctx->views.Open(ViewIds::CLEAR_NOTICE_POPUP);
    ViewCalls::LoadBannerAds(false);
}

void HotMenu::OnButtonSettingClicked() {
    ViewCalls::PlayClickSound();
    _ctx->views.Open(ViewIds::SETTING_POPUP);
}

}  // namespace Varnel
