#pragma once

#include <SDL2/SDL_surface.h>

#include <optional>

#include "engine/core/color.h"

namespace engine {

// The picture of a composed emoji-sheet entry, drawn in software from the rasterised
// emoji: the base recoloured to `tint` (its shading kept), then `badge` shrunk onto a white
// disc in the lower right corner, where it reads against any base. A new ARGB surface the
// caller frees, the size of `base`; null when a surface cannot be made.
SDL_Surface* ComposeEmojiSurface(SDL_Surface* base, SDL_Surface* badge, std::optional<Color> tint);

// Share of the base picture's smaller side the badge's disc takes.
inline constexpr float EMOJI_BADGE_SHARE = 0.56f;

}  // namespace engine
