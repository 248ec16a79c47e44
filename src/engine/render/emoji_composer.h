#pragma once

#include <SDL2/SDL_surface.h>

#include <optional>

#include "engine/core/color.h"

namespace engine {

// How a composed picture draws its badge.
struct BadgeStyle {
    // A badge that carries the picture's meaning is drawn larger.
    bool large = false;
};

// The picture of a composed emoji-sheet entry, drawn in software from the rasterised
// emoji: the base recoloured to `tint` (its shading kept), then `badge` shrunk onto a disc
// in the lower right corner. The disc is white, or the game's ink where the badge is pale
// (BadgeDiscFor), and has a thin outline of the other colour, so both the badge and the
// disc read against any base. A new ARGB surface the caller frees, the size of `base`;
// null when a surface cannot be made.
SDL_Surface* ComposeEmojiSurface(SDL_Surface* base, SDL_Surface* badge, std::optional<Color> tint,
                                 BadgeStyle style = {});

// Share of the base picture's smaller side the badge's disc takes, normal and large.
inline constexpr float EMOJI_BADGE_SHARE = 0.56f;
inline constexpr float EMOJI_LARGE_BADGE_SHARE = 0.7f;
// Share of the disc the badge picture fills; the rest is the disc's ring.
inline constexpr float EMOJI_BADGE_FILL = 0.8f;
// The outline around the disc, as a share of the disc's diameter.
inline constexpr float EMOJI_BADGE_OUTLINE = 0.07f;

// The side of the badge picture inside a composed picture drawn `pictureSize` pixels tall.
float BadgePictureSize(float pictureSize, BadgeStyle style);

}  // namespace engine
