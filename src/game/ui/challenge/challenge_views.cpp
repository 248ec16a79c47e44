/*
 * Ties each challenge view type to its identifier and layer: the level screen sits on the menu
 * layer, the win and lose popups on the popup layer. All three registrations receive the same
 * context.
 */
#include "game/ui/challenge/challenge_views.h"

#include "game/ui/challenge/challenge_mode_lose_popup_ui.h"
#include "game/ui/challenge/challenge_mode_menu_ui.h"
#include "game/ui/challenge/challenge_mode_win_popup_ui.h"
#include "game/ui/scene_views.h"

namespace Varnel {

void RegisterChallengeViews(const SceneContext& ctx) {
    using Korvane::EUILayer;
    RegisterView<ChallengeModeMenuUI>(ctx, ChallengeModeMenuUI::IDENTIFIER, EUILayer::Menu);
    RegisterView<ChallengeModeWinPopupUI>(ctx, ChallengeModeWinPopupUI::IDENTIFIER,
                                          EUILayer::Popup);
    RegisterView<ChallengeModeLosePopupUI>(ctx, ChallengeModeLosePopupUI::IDENTIFIER,
                                           EUILayer::Popup);
}

}  // namespace Varnel
