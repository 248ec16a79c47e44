#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/progress/calendar_date.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Varnel {

class DailySaveData;

// The daily element's card on the home screen: a tear-off date, "Daily", the day and the
// streak with a flame, and whether today's element is solved.
class DailyHomeCard : public engine::Component {
  public:
    // Placed like ViewBuilder::CreateRect; the home screen wires the button.
    static DailyHomeCard* Create(engine::GameObject& parent, engine::Vec2 anchor,
                                 engine::Vec2 offset);

    // Shows `today` and the streak and result `progress` keeps.
    void Refresh(const DailySaveData& progress, CalendarDate today);

    engine::Button* Button() const { return _button.Get(); }
    const std::string& SubtitleText() const;
    const std::string& StatusText() const;

  private:
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Text> _month;
    engine::Handle<engine::Text> _day;
    engine::Handle<engine::Text> _subtitle;
    engine::Handle<engine::Text> _status;
};

}  // namespace Varnel
