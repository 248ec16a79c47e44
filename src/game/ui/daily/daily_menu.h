#pragma once

#include <vector>

#include "engine/core/event_subscriptions.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/views/base_ui_view.h"
#include "game/content/view_ids.h"
#include "game/ui/endless/element_panel_ui.h"

namespace Varnel {

struct SceneContext;

// The daily element's screen over the play field: the date and par, the tries so far and
// the target in the top bar, the element panel with the day's elements, and home, clear,
// settings, rewarded hint and calendar buttons. No clock.
class DailyMenu : public Korvane::BaseUIView {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::DAILY_MENU;

    static DailyMenu* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    void OnClose() override;
    // Refills the top bar and the panel from the day in play.
    void Refresh();

    struct Parts {
        engine::Handle<engine::Text> date;
        engine::Handle<engine::Text> tries;
        engine::Handle<engine::Text> targetName;
        engine::Handle<engine::Text> targetIcon;
        engine::Handle<engine::Button> home;
        engine::Handle<engine::Button> clear;
        engine::Handle<engine::Button> setting;
        engine::Handle<engine::Button> hint;
        engine::Handle<engine::Button> calendar;
        engine::Handle<ElementPanelUI> panel;
        // The controls over the play field besides the panel: pieces keep clear of them.
        std::vector<engine::GameObject*> fieldCovers;
    };
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

  private:
    void OnButtonHomeClicked();
    void OnButtonClearClicked();
    void OnButtonSettingClicked();
    void OnButtonHintClicked();
    void OnButtonCalendarClicked();

    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    Parts _parts;
    engine::EventSubscriptions _whileOpen;
    size_t _shownElements = 0;
};

}  // namespace Varnel
