#include "game/ui/endless/endless_menu.h"

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/core/scene_utils.h"
#include "framework/sound/game_sound.h"
#include "framework/sound/sound_cues.h"
#include "framework/views/ui_manager.h"
#include "game/content/define.h"
#include "game/content/scene_names.h"
#include "game/playfield/element_object.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/scene_context.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/progression_manager.h"
#include "game/progress/user_data.h"
#include "game/ui/element/formula_popup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/endless/element_cell_view.h"
#include "game/ui/endless/element_panel_ui.h"
#include "game/ui/endless/endless_look.h"
#include "game/ui/endless/endless_panel_ids.h"
#include "game/ui/endless/field_rects_publisher.h"
#include "game/ui/endless/new_element_bubble.h"
#include "game/ui/endless/number_text.h"
#include "game/ui/tutorial/tutorial_combine_element_popup.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/game_analytics.h"

namespace Varnel {
namespace {

constexpr int COMBINE_TUTORIAL_INDEX = 1;
constexpr int TAP_TUTORIAL_INDEX = 2;

void PlayClick() {
    Korvane::SoundCues().PlayButtonClickSFX();
}

// The combine tutorial belongs to this screen: it leaves with it (and while the library
// covers it), and CheckTutorial brings it back once on the next visit.
void CloseCombineTutorial(Korvane::UIManager& views) {
    for (Korvane::BaseUIView* tutorial :
         views.GetOpenedViewsWithIdentifier(ViewIds::TUTORIAL_COMBINE_ELEMENT_POPUP)) {
        views.Close(tutorial);
    }
}

// One copy at a time: a check while it shows replays the one there.
TutorialCombineElementPopup* ShownOrOpenedCombineTutorial(Korvane::UIManager& views) {
    Korvane::BaseUIView* shown = nullptr;
    if (views.IsSpecificViewShown(ViewIds::TUTORIAL_COMBINE_ELEMENT_POPUP, shown)) {
        return dynamic_cast<TutorialCombineElementPopup*>(shown);
    }
    return views.Open<TutorialCombineElementPopup>(ViewIds::TUTORIAL_COMBINE_ELEMENT_POPUP);
}

// The library step, unless it is up already (the player came back from its library).
void ShowLibraryTutorial(Korvane::UIManager& views) {
    if (!views.IsSpecificViewShown(ViewIds::TUTORIAL_LIBRARY_POPUP)) {
        views.Open(ViewIds::TUTORIAL_LIBRARY_POPUP);
    }
}

// The combine step is behind the player once the record holds more than the basics (a
// relaunch between the first combination and the library step).
bool HasCombined(const UserData& user) {
    return user.ElementsUnlocked().size() > Define::TIER_1_ELEMENTS.size();
}

// An arrow with no page to turn to is greyed out and ignores taps.
template <class Handler>
void OnClick(engine::Button* button, engine::Handle<EndlessMenu> self, Handler handler) {
    if (!button) {
        return;
    }
    button->onClick.Subscribe([self, handler] {
        if (EndlessMenu* menu = self.Get()) {
            (menu->*handler)();
        }
    });
}

}  // namespace

void EndlessMenu::SetParts(Parts parts) {
    // Pieces dropped on the panel are deleted and the dots keep off it; pieces keep clear
    // of the panel and the other controls.
    _fieldRects = gameObject()->AddComponent<FieldRectsPublisher>();
    _fieldRects->SetParts(*_ctx, parts.panel.Get(), parts.fieldCovers);

    const engine::Handle<EndlessMenu> self(this);
    OnClick(parts.home.Get(), self, &EndlessMenu::OnButtonHomeClicked);
    OnClick(parts.clear.Get(), self, &EndlessMenu::OnButtonClearClicked);
    OnClick(parts.setting.Get(), self, &EndlessMenu::OnButtonSettingClicked);
    OnClick(parts.library.Get(), self, &EndlessMenu::OnButtonLibraryClicked);
    OnClick(parts.progression.Get(), self, &EndlessMenu::OnButtonProgressionClicked);
    OnClick(parts.hint.Get(), self, &EndlessMenu::OnButtonHintClicked);
    OnClick(parts.newElement.Get(), self, &EndlessMenu::OnButtonNewElementClicked);
    // The page buttons turn the pages themselves (BuildPanelPageButtons).
    _parts = std::move(parts);
}

ElementPanelUI* EndlessMenu::GetElementPanelUI() const {
    return _parts.panel.Get();
}

NewElementBubble* EndlessMenu::Bubble() const {
    return _parts.bubble.Get();
}

// --- opening and closing -----------------------------------------------------------------

void EndlessMenu::OnOpen() {
    BaseUIView::OnOpen();
    ViewCalls::ShowScreenBanner();

    const engine::Handle<EndlessMenu> self(this);
    _whileOpen.Clear();
    _whileOpen.Add(
        UserData::OnNewElementUnlocked,
        engine::IfAlive(self, [](EndlessMenu& live, const std::string&) { live.RefreshData(); }));
    _whileOpen.Add(UserData::OnNewElementUnlockedByPack,
                   engine::IfAlive(self, &EndlessMenu::RefreshData));
    // Hiding finished elements (from the settings popup over this screen) takes effect at
    // once, from the first page.
    _whileOpen.Add(Korvane::ComfortSettings::OnChanged,
                   engine::IfAlive(self, &EndlessMenu::ShowPanelFromStart));
    _whileOpen.Add(UserData::OnUpdateScore, engine::IfAlive(self, &EndlessMenu::SetScore));
    _whileOpen.Add(GameManager::OnStartShowNewElement,
                   engine::IfAlive(self, &EndlessMenu::OnStartShowNewElement));
    _whileOpen.Add(GameManager::OnEndShowNewElement,
                   engine::IfAlive(self, &EndlessMenu::OnEndShowNewElement));

    ShowPanelFromStart();
    ShowProgress();
    SetScore(_ctx->userData.Score());
    if (FieldRectsPublisher* fieldRects = _fieldRects.Get()) {
        fieldRects->Publish();
    }
    CheckTutorial();
    // A bubble left mid-flight when the screen last closed starts over with the cycle.
    OnEndShowNewElement();
    _ctx->gameManager.StartNewElement();
}

void EndlessMenu::OnClose() {
    _whileOpen.Clear();
    CloseCombineTutorial(_ctx->views);
    BaseUIView::OnClose();
}

void EndlessMenu::ShowPanelFromStart() {
    if (ElementPanelUI* panel = _parts.panel.Get()) {
        panel->SetSearchSource(
            [ctx = _ctx](std::string_view text) { return EndlessPanelIds(*ctx, text); });
        panel->Init(EndlessPanelIds(*_ctx, panel->SearchText()));
    }
}

void EndlessMenu::RefreshData() {
    ElementPanelUI* panel = _parts.panel.Get();
    if (!panel) {
        return;
    }
    // A new element joins the list only when it matches the search, and an element the
    // unlock finished leaves it while finished ones are hidden.
    panel->RefreshAfterDiscovery();
    ShowProgress();
}

void EndlessMenu::SetScore(int score) {
    if (engine::Text* text = _parts.score.Get()) {
        text->SetText("Score : " + std::to_string(score));
    }
}

void EndlessMenu::ShowProgress() {
    const float percentage = _ctx->progression.GetUnlockPercentage();
    if (engine::Text* text = _parts.progress.Get()) {
        text->SetText(FormatNumber(percentage) + "%");
    }
    if (engine::Image* fill = _parts.progressFill.Get()) {
        fill->SetFillAmount(percentage / 100.0f);
    }
}

// --- tutorials ---------------------------------------------------------------------------

void EndlessMenu::CheckTutorial() {
    engine::GameObject* tutorial = _parts.tutorial.Get();
    if (tutorial) {
        tutorial->SetActive(false);
    }
    const int index = _ctx->userData.TutorialIndex();
    if (index == TAP_TUTORIAL_INDEX) {
        if (tutorial) {
            tutorial->SetActive(true);
        }
    } else if (index == COMBINE_TUTORIAL_INDEX && HasCombined(_ctx->userData)) {
        ShowLibraryTutorial(_ctx->views);
    } else if (index == COMBINE_TUTORIAL_INDEX) {
        ElementPanelUI* panel = _parts.panel.Get();
        const ElementCellView* firstPage = panel ? panel->PageAt(0) : nullptr;
        const engine::Vec2 first = firstPage ? firstPage->GetItemPos(0) : engine::Vec2{};
        const engine::Vec2 second = firstPage ? firstPage->GetItemPos(1) : engine::Vec2{};
        TutorialCombineElementPopup* popup = ShownOrOpenedCombineTutorial(_ctx->views);
        if (popup) {
            popup->Init(first, second, {0.0f, 0.0f});
        }
    }
}

// --- new-element bubble ------------------------------------------------------------------

void EndlessMenu::OnStartShowNewElement() {
    const GameManager& manager = _ctx->gameManager;
    NewElementBubble* bubble = _parts.bubble.Get();
    const engine::RectTransform* right = _parts.rightScreen.Get();
    if (!bubble || !right) {
        return;
    }
    const ElementInfo* info = nullptr;
    _idNewElement.clear();
    // With every element unlocked there is nothing to offer: no bubble, rather than an ad
    // that grants nothing.
    if (!manager.GetNewElement(_idNewElement, info) || _idNewElement.empty() || !info) {
        _idNewElement.clear();
        return;
    }
    const engine::Vec2 start =
        engine::RectTransform::PlacementOf(*right->gameObject()).CanvasPointAt({0.5f, 0.5f});
    const engine::UiPlacement screen =
        engine::RectTransform::PlacementOf(*bubble->gameObject()->Parent());
    const engine::Vec2 origin = screen.CanvasPointAt({0.0f, 0.0f});
    // It crosses the whole width: only between the top bar and the side buttons does it
    // pass over nothing the player may tap.
    const FieldRectsPublisher* fieldRects = _fieldRects.Get();
    std::vector<engine::Rect> covers =
        fieldRects ? fieldRects->CoverCanvasRects() : std::vector<engine::Rect>{};
    if (fieldRects) {
        covers.push_back(fieldRects->PanelCanvasRect());
    }
    const NewElementBubble::Lane lane =
        NewElementBubble::FreeLane(covers, origin.y, screen.CanvasPointAt({0.0f, 1.0f}).y);
    bubble->Launch(info->symbolIndex, start.x - origin.x,
                   {lane.top - origin.y, lane.bottom - origin.y}, manager.ExistTime());
}

void EndlessMenu::OnEndShowNewElement() {
    if (NewElementBubble* bubble = _parts.bubble.Get()) {
        bubble->Land();
    }
}

void EndlessMenu::OnButtonNewElementClicked() {
    PlayClick();
    const engine::Handle<EndlessMenu> self(this);
    ViewCalls::ShowRewardVideo(engine::IfAlive(self, &EndlessMenu::GrantNewElement), "");
}

void EndlessMenu::GrantNewElement() {
    _ctx->gameManager.ForceEndNewElement(true);
    const std::string id = _idNewElement;
    if (id.empty()) {
        return;
    }
    _idNewElement.clear();
    _ctx->analytics.LogElementUnlockEvent(std::to_string(_ctx->userData.ElementsUnlocked().size()));
    auto unlock = [id, ctx = _ctx] {
        ctx->userData.UnlockNewElement(id, false);
        if (ctx->minigameSaveData.TryUnlockMinigame()) {
            ctx->views.Open(ViewIds::UNLOCK_CHALLENGE_MODE_POPUP_UI);
        }
    };
    GameModeController* field = _ctx->PlayField();
    ElementObject* piece = field ? field->SpawnElementInClearSpot(id) : nullptr;
    if (!piece) {
        // The reward was earned: without a field to show it on, it is granted at once.
        engine::Log::Warning("Endless screen: no play field to show the new element on");
        unlock();
        return;
    }
    piece->HighlightElement(unlock);
}

// --- buttons -----------------------------------------------------------------------------

void EndlessMenu::OnButtonHomeClicked() {
    PlayClick();
    const engine::Handle<EndlessMenu> self(this);
    ViewCalls::ShowInterstitial(engine::IfAlive(self, &EndlessMenu::GoHome), "back_home");
}

void EndlessMenu::GoHome() {
    if (GameModeController* field = _ctx->PlayField()) {
        field->ClearAll();
    }
    const engine::Handle<EndlessMenu> self(this);
    auto openHome = [self, &views = _ctx->views] {
        views.Open(ViewIds::HOME_MENU);
        if (self) {
            self->CloseSelf(false);
        }
    };
    if (!engine::Runtime::Current()->GetSceneByName(GAME_SCENE)) {
        openHome();  // the field was not loaded on its own: nothing to unload
        return;
    }
    StartRoutine(Korvane::SceneUtils::CRUnloadScene(GAME_SCENE, openHome));
}

void EndlessMenu::OnButtonClearClicked() {
    PlayClick();
    _ctx->views.Open(ViewIds::CLEAR_NOTICE_POPUP);
    ViewCalls::LoadBannerAds(false);
}

void EndlessMenu::OnButtonSettingClicked() {
    PlayClick();
    _ctx->views.Open(ViewIds::SETTING_POPUP);
}

void EndlessMenu::OnButtonLibraryClicked() {
    PlayClick();
    ViewCalls::ShowInterstitial(
        [&views = _ctx->views] {
            CloseCombineTutorial(views);
            views.Open(ViewIds::LIBRARY_MENU);
            ViewCalls::LoadBannerAds(false);
        },
        "library_click");
}

void EndlessMenu::OnButtonProgressionClicked() {
    PlayClick();
    _ctx->views.Open(ViewIds::PROGRESSION_POPUP);
}

void EndlessMenu::OnButtonHintClicked() {
    PlayClick();
    ViewCalls::ShowRewardVideo(
        [ctx = _ctx] {
            auto* popup = ctx->views.Open<FormulaPopup>(FormulaPopup::IDENTIFIER);
            const ElementInfo* element1 = nullptr;
            const ElementInfo* element2 = nullptr;
            const ElementInfo* result = nullptr;
            if (popup && ctx->gameManager.Get2ElementHint(element1, element2, result)) {
                popup->SetData(result, element1, element2);
            }
        },
        "");
}

}  // namespace Varnel
