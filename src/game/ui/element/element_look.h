#pragma once

#include "engine/core/math.h"

// Sizes of the element cards and recipe rows of the library and the element popups, on the
// reference canvas.
namespace Varnel::ElementLook {

// A card of its own (detail popups, library tiles): the emoji large with the name under it.
inline constexpr float CARD_EMOJI_SIZE = 200.0f;
inline constexpr float CARD_NAME_SIZE = 36.0f;
// Ingredients under a large card, and the three cards of a recipe row.
inline constexpr float SMALL_EMOJI_SIZE = 120.0f;
inline constexpr float SMALL_NAME_SIZE = 32.0f;

inline constexpr float NAME_HEIGHT = 56.0f;
inline constexpr float CARD_RADIUS = 36.0f;

// A recipe row ("first + second = result") as wide as a popup's body.
inline constexpr engine::Vec2 RECIPE_ROW_SIZE{768.0f, 224.0f};
inline constexpr engine::Vec2 RECIPE_CARD_SIZE{212.0f, 208.0f};

// The library grid.
inline constexpr engine::Vec2 LIBRARY_TILE_SIZE{312.0f, 320.0f};
inline constexpr float LIBRARY_ROW_HEIGHT = 344.0f;

}  // namespace Varnel::ElementLook
