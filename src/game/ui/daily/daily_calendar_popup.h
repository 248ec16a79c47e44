#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"
#include "game/progress/calendar_date.h"

namespace Varnel {

struct SceneContext;

// The daily element's month: the streak and the best one, the days of this month with a
// check on every solved one and today ringed, and today's result or the invitation to
// play it.
class DailyCalendarPopup : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::DAILY_CALENDAR_POPUP;

    static DailyCalendarPopup* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    // Shows the month of `today`.
    void Refresh(CalendarDate today);

    const std::string& StreakText() const;
    const std::string& StatusText() const;
    // Day numbers of the month that carry the solved check, ascending.
    std::vector<int> CheckedDays() const;
    engine::Button* CloseButton() const { return _close.Get(); }

  private:
    void OnButtonCloseClicked();

    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    engine::Handle<engine::Text> _streak;
    engine::Handle<engine::Text> _month;
    engine::Handle<engine::GameObject> _grid;
    engine::Handle<engine::Text> _status;
    engine::Handle<engine::Button> _close;
};

}  // namespace Varnel
