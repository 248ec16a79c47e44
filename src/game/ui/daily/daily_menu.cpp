/*
 * Runs the play screen of the daily element: it shows the session held by DailyMode and turns
 * button presses into popups, ads and a change of screen. SetParts wires the widgets first; OnOpen
 * then listens for attempt changes, each of which leads to Refresh, until OnClose drops the
 * subscription. The session is looked up anew through DailyMode::OfPlayField at each use and can
 * be absent, so the code checks for null every time.
 */
#include "game/ui/daily/daily_menu.h"

#include <utility>

#include "engine/log.h"
#include "framework/views/ui_manager.h"
#include "game/modes/daily_mode.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/scene_context.h"
#include "game/ui/challenge/challenge_exit.h"
#include "game/ui/daily/daily_texts.h"
#include "game/ui/element/formula_popup.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/endless/element_panel_ui.h"
#include "game/ui/endless/element_search.h"
#include "game/ui/endless/field_rects_publisher.h"
#include "game/ui/popups/click_binding.h"

namespace Varnel {
namespace {

// The day's elements matching a search: a search never offers an element the day's panel
// does not hold.
std::vector<std::string> SearchDay(const GameManager& manager, std::string_view text) {
    const DailyMode* mode = DailyMode::OfPlayField();
    if (!mode) {
        return {};
    }
    return SearchIdsByCurrentNames(mode->SessionData().elements, manager, text);
}

}  // namespace

// Needs `_ctx` to be set already. Each call adds a publisher and binds the clicks anew, so it
// expects to run once per screen.
void DailyMenu::SetParts(Parts parts) {
    if (parts.panel) {
        parts.panel->SetSearchSource([&manager = _ctx->gameManager](std::string_view text) {
            return SearchDay(manager, text);
        });
    }
    gameObject()->AddComponent<FieldRectsPublisher>()->SetParts(*_ctx, parts.panel.Get(),
                                                                parts.fieldCovers);
    // A button the screen does not have may be null; it is skipped below.
    const std::pair<engine::Button*, void (DailyMenu::*)()> bindings[] = {
        {parts.home.Get(), &DailyMenu::OnButtonHomeClicked},
        {parts.clear.Get(), &DailyMenu::OnButtonClearClicked},
        {parts.setting.Get(), &DailyMenu::OnButtonSettingClicked},
        {parts.hint.Get(), &DailyMenu::OnButtonHintClicked},
        {parts.calendar.Get(), &DailyMenu::OnButtonCalendarClicked}};
    for (const auto& [button, handler] : bindings) {
        if (button) {
            BindClick(*button, this, handler);
        }
    }
    // Moved last, since the lines above still read `parts`.
    _parts = std::move(parts);
}

void DailyMenu::OnOpen() {
    BaseUIView::OnOpen();
    ViewCalls::ShowScreenBanner();
    const engine::Handle<DailyMenu> self(this);
    // Clearing first keeps a second OnOpen without an OnClose from subscribing twice and
    // refreshing twice per change.
    _whileOpen.Clear();
    _whileOpen.Add(DailyMode::OnAttemptChanged, [self] {
        if (self) {
            self->Refresh();
        }
    });
    // Without a daily session SearchDay finds nothing, so the panel is only initialised when there
    // is one.
    if (ElementPanelUI* panel = _parts.panel.Get(); panel && DailyMode::OfPlayField()) {
        panel->Init(panel->SearchResults());
    }
    Refresh();
}

void DailyMenu::OnClose() {
    _whileOpen.Clear();
    BaseUIView::OnClose();
}

// Without a session it logs an error and leaves the labels and the panel as they were.
void DailyMenu::Refresh() {
    const DailyMode* mode = DailyMode::OfPlayField();
    if (!mode) {
        engine::Log::Error("Daily screen: no daily element is being played");
        return;
    }
    const DailyMode::Session& session = mode->SessionData();
    // Stays null when the day has no puzzle; the name and icon are then set to blank, so an
    // earlier target does not remain on screen.
    const ElementInfo* target =
        session.puzzle ? _ctx->gameManager.GetElementInfo(session.puzzle->targetId) : nullptr;
    if (engine::Text* date = _parts.date.Get()) {
        date->SetText(DailyTexts::ShortDate(session.date) +
                      (session.puzzle ? " · par " + std::to_string(session.puzzle->par) : ""));
    }
    if (engine::Text* tries = _parts.tries.Get()) {
        tries->SetText(DailyTexts::Tries(session.tries));
    }
    if (engine::Text* name = _parts.targetName.Get()) {
        name->SetText(target ? target->name : "");
    }
    if (engine::Text* icon = _parts.targetIcon.Get()) {
        icon->SetText(target ? SpriteMarkup(target->symbolIndex) : "");
    }
    if (ElementPanelUI* panel = _parts.panel.Get()) {
        // A search in progress stays in force, as on the other play screens; a new element
        // shows its page.
        const bool grew = session.elements.size() != _shownElements;
        // Stored at every refresh so that one change causes one jump: going from 4 to 5 elements
        // jumps to the last one, and the next refresh at 5 leaves the page alone.
        _shownElements = session.elements.size();
        panel->RefreshData(panel->SearchResults());
        if (grew) {
            panel->JumpToLastElement();
        }
    }
}

void DailyMenu::OnButtonHomeClicked() {
    ViewCalls::PlayClickSound();
    // The screen may be destroyed before the ad's callback runs, so the callback checks a handle
    // and leaves only if the screen still exists.
    const engine::Handle<DailyMenu> self(this);
    ViewCalls::ShowInterstitial(
        [self, ctx = _ctx] {
            if (self) {
                ChallengeExit::LeaveTo(*ctx, *self, ViewIds::HOME_MENU);
            }
        },
        "home_daily");
}

void DailyMenu::OnButtonClearClicked() {
    ViewCalls::PlayClickSound();
    // Does not touch the field itself; it only opens the notice popup.
    _ctx->views.Open(ViewIds::CLEAR_NOTICE_POPUP);
}

void DailyMenu::OnButtonSettingClicked() {
    ViewCalls::PlayClickSound();
    _ctx->views.Open(ViewIds::SETTING_POPUP);
}

void DailyMenu::OnButtonCalendarClicked() {
    ViewCalls::PlayClickSound();
    _ctx->views.Open(ViewIds::DAILY_CALENDAR_POPUP);
}

// The next step of a short route from the panel, behind the rewarded video like every
// hint; without one (the target is made) the popup shows only its notice.
void DailyMenu::OnButtonHintClicked() {
    ViewCalls::PlayClickSound();
    const engine::Handle<DailyMenu> self(this);
    ViewCalls::ShowRewardVideo(
        [self, ctx = _ctx] {
            const DailyMode* mode = DailyMode::OfPlayField();
            if (!self || !self->gameObject()->activeSelf() || !mode) {
                return;  // the reward came after the player left
            }
            auto* popup = ctx->views.Open<FormulaPopup>(FormulaPopup::IDENTIFIER);
            // Asked for in the callback, not at the press, so the step fits the session as it is
            // when the reward arrives.
            const std::optional<HintPair> step = mode->NextStep();
            if (popup && step) {
                const GameManager& manager = ctx->gameManager;
                popup->SetData(manager.GetElementInfo(step->result),
                               manager.GetElementInfo(step->first),
                               manager.GetElementInfo(step->second));
            }
        },
        "hint_daily");
}

}  // namespace Varnel
