/*
 * Turns an emoji, or an index already known, into the rich-text tag that draws it.
 */
#include "game/ui/element/icon_markup.h"

#include "engine/log.h"
#include "engine/render/emoji_sheet.h"

namespace Varnel {

// The sheet is shared by all calls. The search is linear and the first match wins, so keep the
// result rather than asking often.
std::string IconMarkup(std::string_view emoji, std::string_view fallback) {
    static engine::EmojiSheet sheet;
    sheet.EnsureLoaded();
    for (int i = 0; i < sheet.Count(); ++i) {
        if (sheet.Sequence(i) == emoji) {
            return SpriteMarkup(i);
        }
    }
    engine::Log::Warning("Icon: the emoji sheet has no ", emoji, "; showing ", fallback);
    return std::string(fallback);
}

std::string SpriteMarkup(int symbolIndex) {
    return "<sprite index=" + std::to_string(symbolIndex) + ">";
}

}  // namespace Varnel
