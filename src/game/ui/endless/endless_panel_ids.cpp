#include "game/ui/endless/endless_panel_ids.h"

#include "framework/comfort/comfort_settings.h"
#include "game/progress/user_data.h"
#include "game/progress/uses_left_tracker.h"
#include "game/ui/endless/element_search.h"

namespace Varnel {

std::vector<std::string> EndlessPanelIds(std::string_view text) {
    const UserData* user = UserData::I();
    if (!user) {
        return {};
    }
    std::vector<std::string> ids = SearchUnlockedIds(user->ElementsUnlocked(), text);
    UsesLeftTracker* tracker = UsesLeftTracker::I();
    if (tracker && tracker->Counts() &&
        Korvane::ComfortSettings::Current().HideFinishedElements()) {
        std::erase_if(ids, [tracker](const std::string& id) { return tracker->CountFor(id) <= 0; });
    }
    return ids;
}

}  // namespace Varnel
