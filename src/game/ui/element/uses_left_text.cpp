/*
 * Turns counts and tried partners into short texts with markup. TriedPartnerNames collects plain
 * names and TriedWith joins them, escaping on the way, so names should be passed between the two
 * unescaped.
 */
#include "game/ui/element/uses_left_text.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "game/content/element_info.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/scene_context.h"
#include "game/progress/tried_pair_memory.h"
#include "game/progress/user_data.h"
#include "game/ui/element/icon_markup.h"

namespace Varnel::UsesLeftText {

std::string MoreToFind(int count) {
    if (count <= 0) {
        return SpriteMarkup(CHECK_MARK_ICON) + " all found";
    }
    return std::to_string(count) + " more to find";
}

std::string Count(int count) {
    return count <= 0 ? SpriteMarkup(CHECK_MARK_ICON) : std::to_string(count);
}

std::string TriedWith(const std::vector<std::string>& names) {
    if (names.empty()) {
        return {};
    }
    std::string text = "Tried with, nothing yet: ";
    // With seven names the first five are listed and the text ends in " and 2 more". With five or
    // fewer the tail is left out.
    const size_t shown = std::min(names.size(), MOST_TRIED_NAMES);
    for (size_t i = 0; i < shown; ++i) {
        text += (i == 0 ? "" : ", ") + engine::Text::EscapeMarkup(names[i]);
    }
    if (names.size() > shown) {
        text += " and " + std::to_string(names.size() - shown) + " more";
    }
    return text;
}

std::vector<std::string> TriedPartnerNames(const SceneContext& ctx, EGameMode mode,
                                           std::string_view id) {
    const TriedPairMemory* tried = ctx.triedPairMemory;
    // A missing or empty memory ends here, before the unlocked ids are asked for.
    if (!tried || tried->Count() == 0) {
        return {};
    }
    std::vector<std::string> names;
    for (const std::string& partner : tried->TriedWith(mode, id, ctx.userData.UnlockedIds())) {
        const ElementInfo* info = ctx.gameManager.GetElementInfo(partner);
        // An id without a catalogue entry is listed under the id itself, so the count stays right.
        names.push_back(info ? info->name : partner);
    }
    return names;
}

}  // namespace Varnel::UsesLeftText
