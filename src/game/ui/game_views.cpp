/*
 * Passes one scene context to each view group's registration function in turn, so a single call
 * registers all seven groups; a group added later needs its own line here.
 */
#include "game/ui/game_views.h"

#include "game/ui/challenge/challenge_views.h"
#include "game/ui/daily/daily_views.h"
#include "game/ui/endless/endless_views.h"
#include "game/ui/home/home_views.h"
#include "game/ui/hotcraft/hot_craft_views.h"
#include "game/ui/library/library_views.h"
#include "game/ui/popups/popup_views.h"

namespace Varnel {

void RegisterGameViews(const SceneContext& ctx) {
    RegisterHomeViews(ctx);
    RegisterEndlessViews(ctx);
    RegisterChallengeViews(ctx);
    RegisterLibraryViews(ctx);
    RegisterPopupViews(ctx);
    RegisterHotCraftViews(ctx);
    RegisterDailyViews(ctx);
}

}  // namespace Varnel
