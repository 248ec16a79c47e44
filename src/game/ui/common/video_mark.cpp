#include "game/ui/common/video_mark.h"

#include "engine/core/game_object.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/icon_markup.h"

namespace Varnel::VideoMark {
namespace {

constexpr const char* CLAPPER_BOARD = "🎬";
// Without the emoji the words still say there is a video.
constexpr const char* FALLBACK = "Video";

// The badge: a white disc with a reward-coloured ring, overlapping the button's corner.
constexpr float BADGE_SIZE = 60.0f;
constexpr float BADGE_OVERLAP = 10.0f;
constexpr float BADGE_RING = 4.0f;
constexpr float BADGE_ICON_SIZE = 34.0f;

}  // namespace

std::string Markup() {
    return IconMarkup(CLAPPER_BOARD, FALLBACK);
}

std::string Label(std::string_view words) {
    return Markup() + " " + std::string(words);
}

void AddBadge(engine::GameObject& roundButton) {
    using namespace Korvane::ViewBuilder;
    namespace Style = Korvane::ViewStyle;
    engine::GameObject* badge =
        CreateRect(roundButton, "VideoMark", {0.0f, 0.0f}, {-BADGE_OVERLAP, -BADGE_OVERLAP},
                   {BADGE_SIZE, BADGE_SIZE});
    engine::Image* disc = AddBox(*badge, Style::CARD, engine::RoundedRectCommand::PILL);
    disc->outlineColor = Style::REWARD;
    disc->outlineWidth = BADGE_RING;
    disc->raycastTarget = false;
    CreateLabel(*badge, "Mark", Markup(), {.size = BADGE_ICON_SIZE, .autoSize = false}, CENTER,
                {0.0f, 0.0f}, {BADGE_SIZE, BADGE_SIZE});
}

}  // namespace Varnel::VideoMark
