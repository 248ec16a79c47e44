#include "game/ui/hotcraft/hot_menu.h"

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
const HotSessionData* CurrentSession() {
    if (!GameModeController::IsSingletonAlive()) {
        return nullptr;
    }
    const auto* mode = dynamic_cast<const HotMode*>(GameModeController::I()->HotMode());
    return mode ? &mode->SessionData() : nullptr;
}

// The session's elements matching a search, by their hot craft names: a search never
// offers an element the session does not hold.
std::vector<std::string> SearchSession(std::string_view text) {
    const HotSessionData* session = CurrentSession();
    if (!session) {
        return {};
    }
    return SearchIdsByName(
        session->elementList,
        [](const std::string& id) -> std::string_view {
            const ElementInfo* info = HotModeManager::I()->GetElementInfo(id);
            return info ? std::string_view(info->name) : std::string_view();
        },
        text);
}

}  // namespace

void HotMenu::SetParts(Parts parts) {
    if (parts.panel) {
        parts.panel->SetSearchSource(&SearchSession);
    }
    _fieldRects = gameObject()->AddComponent<FieldRectsPublisher>();
    _fieldRects->SetParts(parts.panel.Get(), parts.fieldCovers);
    const std::pair<engine::Button*, void (HotMenu::*)()> bindings[] = {
        {parts.home.Get(), &HotMenu::OnButtonHomeClicked},
        {parts.clear.Get(), &HotMenu::OnButtonClearClicked},
        {parts.setting.Get(), &HotMenu::OnButtonSettingClicked}};
    for (const auto& [button, handler] : bindings) {
        if (button) {
            BindClick(*button, this, handler);
        }
    }
    _parts = std::move(parts);
}

void HotMenu::OnOpen() {
    BaseUIView::OnOpen();
    ViewCalls::ShowScreenBanner();
    const engine::Handle<HotMenu> self(this);
    _whileOpen.Clear();
    _whileOpen.Add(HotMode::OnNewElementUnlocked,
                   engine::IfAlive(self, &HotMenu::OnNewElementUnlocked));
    SetData();
    if (FieldRectsPublisher* fieldRects = _fieldRects.Get()) {
        fieldRects->Publish();
    }
}

void HotMenu::OnClose() {
    _whileOpen.Clear();
    BaseUIView::OnClose();
}

void HotMenu::SetData() {
    const HotModeManager* manager = HotModeManager::I();
    _curLevelData = manager->GetLevelConfigData(manager->CurLevel());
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
    const HotSessionData* session = CurrentSession();
    const std::size_t found = session         ? session->elementList.size()
                              : _curLevelData ? _curLevelData->StartElementList.size()
                                              : 0;
    const std::size_t total = _curLevelData ? _curLevelData->IngameElementList.size() : 0;
    if (engine::Text* target = _parts.target.Get()) {
        target->SetText(std::to_string(found) + "/" + std::to_string(total));
    }
    if (engine::Image* fill = _parts.fillBar.Get()) {
        fill->SetFillAmount(total == 0 ? 0.0f
                                       : static_cast<float>(found) / static_cast<float>(total));
    }
}

void HotMenu::OnNewElementUnlocked() {
    ElementPanelUI* panel = _parts.panel.Get();
    if (CurrentSession() && panel) {
        panel->RefreshAfterDiscovery();
    }
    UpdateTargetGroup();
}

void HotMenu::OnButtonHomeClicked() {
    ViewCalls::PlayClickSound();
    const engine::Handle<HotMenu> self(this);
    ViewCalls::ShowInterstitial(engine::IfAlive(self, &HotMenu::GoHome), "home_mini_game");
}

void HotMenu::GoHome() {
    if (GameModeController* field = GameModeController::I()) {
        field->ClearAll();
    }
    const engine::Handle<HotMenu> self(this);
    HotCraftFlow::UnloadGameScene(*this, [self] {
        Korvane::UIManager::I()->Open(ViewIds::HOME_MENU);
        if (self) {
            self->CloseSelf(false);
        }
    });
}

void HotMenu::OnButtonClearClicked() {
    ViewCalls::PlayClickSound();
    Korvane::UIManager::I()->Open(ViewIds::CLEAR_NOTICE_POPUP);
    ViewCalls::LoadBannerAds(false);
}

void HotMenu::OnButtonSettingClicked() {
    ViewCalls::PlayClickSound();
    Korvane::UIManager::I()->Open(ViewIds::SETTING_POPUP);
}

}  // namespace Varnel
