/*
 * Ties each daily view's identifier to its type and layer: the menu goes on the Menu layer, the
 * two cards on the Popup layer above the context they share.
 */
#include "game/ui/daily/daily_views.h"

#include "game/ui/daily/daily_calendar_popup.h"
#include "game/ui/daily/daily_menu.h"
#include "game/ui/daily/daily_result_popup.h"
#include "game/ui/scene_views.h"

namespace Varnel {

void RegisterDailyViews(const SceneContext& ctx) {
    RegisterView<DailyMenu>(ctx, DailyMenu::IDENTIFIER, Korvane::EUILayer::Menu);
    RegisterView<DailyResultPopup>(ctx, DailyResultPopup::IDENTIFIER, Korvane::EUILayer::Popup);
    RegisterView<DailyCalendarPopup>(ctx, DailyCalendarPopup::IDENTIFIER, Korvane::EUILayer::Popup);
}

}  // namespace Varnel
