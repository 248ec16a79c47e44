/*
 * Enters the popups and two tutorial views in the view registry, each under its own IDENTIFIER and
 * on the popup layer. RegisterPopupViews runs through the list once, and a small template turns
 * each type into one RegisterView call.
 */
#include "game/ui/popups/popup_views.h"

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
#include "game/ui/scene_views.h"
#include "game/ui/tutorial/tutorial_combine_element_popup.h"
#include "game/ui/tutorial/tutorial_library_popup.h"

namespace Varnel {
namespace {

// The view type must have a static IDENTIFIER, or the call below does not compile. The layer is
// fixed here, so a view meant for another layer has to call RegisterView itself.
template <class View>
void RegisterPopup(const SceneContext& ctx) {
    RegisterView<View>(ctx, View::IDENTIFIER, Korvane::EUILayer::Popup);
}

}  // namespace

void RegisterPopupViews(const SceneContext& ctx) {
    RegisterPopup<SettingPopup>(ctx);
    RegisterPopup<ProfilePopup>(ctx);
    RegisterPopup<ProgressionPopup>(ctx);
    RegisterPopup<ClearNoticePopup>(ctx);
    RegisterPopup<NoInternetPopup>(ctx);
    RegisterPopup<ProgressNotReadPopup>(ctx);
    RegisterPopup<FivePackElementPopupUI>(ctx);
    RegisterPopup<UnlockChallengeModePopupUI>(ctx);
    RegisterPopup<UnlockHotModePopupUI>(ctx);
    RegisterPopup<RateUsPopup>(ctx);
    RegisterPopup<TutorialCombineElementPopup>(ctx);
    RegisterPopup<TutorialLibraryPopup>(ctx);
}

}  // namespace Varnel
