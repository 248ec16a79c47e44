#include "game/ui/daily/daily_views.h"

#include "framework/views/view_registry.h"
#include "game/ui/daily/daily_calendar_popup.h"
#include "game/ui/daily/daily_menu.h"
#include "game/ui/daily/daily_result_popup.h"

namespace Varnel {

void RegisterDailyViews() {
    Korvane::ViewRegistry* registry = Korvane::ViewRegistry::I();
    registry->Register<DailyMenu>(DailyMenu::IDENTIFIER, Korvane::EUILayer::Menu,
                                  &DailyMenu::Build);
    registry->Register<DailyResultPopup>(DailyResultPopup::IDENTIFIER, Korvane::EUILayer::Popup,
                                         &DailyResultPopup::Build);
    registry->Register<DailyCalendarPopup>(DailyCalendarPopup::IDENTIFIER, Korvane::EUILayer::Popup,
                                           &DailyCalendarPopup::Build);
}

}  // namespace Varnel
