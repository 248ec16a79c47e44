#include "game/ui/popups/popup_views.h"

#include "framework/views/view_registry.h"
#include "game/ui/popups/clear_notice_popup.h"
#include "game/ui/popups/five_pack_element_popup_ui.h"
#include "game/ui/popups/no_internet_popup.h"
#include "game/ui/popups/profile_popup.h"
#include "game/ui/popups/progress_not_read_popup.h"
#include "game/ui/popups/progression_popup.h"
#include "game/ui/popups/rate_us_popup.h"
#include "game/ui/popups/setting_popup.h"
#include "game/ui/popups/unlock_challenge_mode_popup_ui.h"
#include "game/ui/popups/unlock_hot_mode_popup_ui.h"
#include "game/ui/tutorial/tutorial_combine_element_popup.h"
#include "game/ui/tutorial/tutorial_library_popup.h"

namespace Varnel {
namespace {

template <class View>
void RegisterPopup() {
    Korvane::ViewRegistry::I()->Register<View>(View::IDENTIFIER, Korvane::EUILayer::Popup,
                                               &View::Build);
}

}  // namespace

void RegisterPopupViews() {
    RegisterPopup<SettingPopup>();
    RegisterPopup<ProfilePopup>();
    RegisterPopup<ProgressionPopup>();
    RegisterPopup<ClearNoticePopup>();
    RegisterPopup<NoInternetPopup>();
    RegisterPopup<ProgressNotReadPopup>();
    RegisterPopup<FivePackElementPopupUI>();
    RegisterPopup<UnlockChallengeModePopupUI>();
    RegisterPopup<UnlockHotModePopupUI>();
    RegisterPopup<RateUsPopup>();
    RegisterPopup<TutorialCombineElementPopup>();
    RegisterPopup<TutorialLibraryPopup>();
}

}  // namespace Varnel
