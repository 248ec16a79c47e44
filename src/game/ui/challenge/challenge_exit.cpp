/*
 * Takes the player out of a challenge: the field is cleared at once, and the screens change over
 * in the callback of the scene's unload.
 */
#include "game/ui/challenge/challenge_exit.h"

#include "engine/core/game_object.h"
#include "framework/views/base_ui_view.h"
#include "framework/views/ui_manager.h"
#include "game/content/view_ids.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/scene_context.h"
#include "game/ui/home/mode_entry.h"

namespace Varnel::ChallengeExit {

void LeaveTo(const SceneContext& ctx, Korvane::BaseUIView& from, const std::string& screen,
             std::function<void()> onUnloaded) {
    if (GameModeController* field = ctx.PlayField()) {
        field->ClearAll();
    }
    // The callback may run after the view is gone, so it holds a handle; the view manager is
    // captured by reference and must still exist then.
    const engine::Handle<Korvane::BaseUIView> self(&from);
    ModeEntry::UnloadGameScene(
        from, [&views = ctx.views, self, screen, onUnloaded = std::move(onUnloaded)] {
            if (onUnloaded) {
                onUnloaded();
            }
            views.Open(screen);
            views.Close(ViewIds::CHALLENGE_MODE_MENU_UI);
            if (Korvane::BaseUIView* view = self.Get(); view && view->gameObject()->activeSelf()) {
                view->CloseSelf(false);
            }
        });
}

}  // namespace Varnel::ChallengeExit
