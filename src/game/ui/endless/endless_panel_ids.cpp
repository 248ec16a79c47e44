/*
 * Filters the unlocked elements first by the search text and then, if the player wishes, by the
 * recipes left.
 */
#include "game/ui/endless/endless_panel_ids.h"

#include "framework/comfort/comfort_settings.h"
#include "game/playfield/scene_context.h"
#include "game/progress/user_data.h"
#include "game/progress/uses_left_tracker.h"
#include "game/ui/endless/element_search.h"

namespace Varnel {

std::vector<std::string> EndlessPanelIds(const SceneContext& ctx, std::string_view text) {
    std::vector<std::string> ids = SearchUnlockedIds(ctx.userData.ElementsUnlocked(), text);
    UsesLeftTracker* tracker = ctx.usesLeftTracker;
    if (tracker && tracker->Counts() &&
        Korvane::ComfortSettings::Current().HideFinishedElements()) {
        // The erase keeps the order of the remaining ids; a count of zero or less means finished.
        std::erase_if(ids, [tracker](const std::string& id) { return tracker->CountFor(id) <= 0; });
    }
    return ids;
}

}  // namespace Varnel
