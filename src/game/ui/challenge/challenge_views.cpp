#include "game/ui/challenge/challenge_views.h"

#include "framework/views/view_registry.h"
#include "game/ui/challenge/challenge_mode_lose_popup_ui.h"
#include "game/ui/challenge/challenge_mode_menu_ui.h"
#include "game/ui/challenge/challenge_mode_win_popup_ui.h"

namespace Varnel {

void RegisterChallengeViews() {
    Korvane::ViewRegistry* registry = Korvane::ViewRegistry::I();
    registry->Register<ChallengeModeMenuUI>(ChallengeModeMenuUI::IDENTIFIER,
                                            Korvane::EUILayer::Menu, &ChallengeModeMenuUI::Build);
    registry->Register<ChallengeModeWinPopupUI>(ChallengeModeWinPopupUI::IDENTIFIER,
                                                Korvane::EUILayer::Popup,
                                                &ChallengeModeWinPopupUI::Build);
    registry->Register<ChallengeModeLosePopupUI>(ChallengeModeLosePopupUI::IDENTIFIER,
                                                 Korvane::EUILayer::Popup,
                                                 &ChallengeModeLosePopupUI::Build);
}

}  // namespace Varnel
