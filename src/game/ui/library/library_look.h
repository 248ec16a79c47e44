#pragma once

#include "engine/core/math.h"

// Sizes and places of the library screens (the library and an element's recipes), their
// top bar and search field, on the reference canvas (1080 wide). The tiles and recipe rows
// are ElementLook's.
namespace Varnel::LibraryLook {

// --- top bar: back and settings at the corners, the title between them -------------------
inline constexpr float TOP_BAR_MARGIN = 48.0f;
inline constexpr float TOP_BAR_TOP = 56.0f;

// --- search field: the magnifier, then the text --------------------------------------------
inline constexpr float SEARCH_WIDTH = 984.0f;
inline constexpr float SEARCH_OUTLINE_WIDTH = 3.0f;
inline constexpr float SEARCH_ICON_WIDTH = 96.0f;
inline constexpr float SEARCH_ICON_SIZE = 48.0f;
inline constexpr float SEARCH_ICON_LEFT = 24.0f;
// Between the magnifier's box and the text, and between the text and the field's end.
inline constexpr float SEARCH_TEXT_GAP = 8.0f;
inline constexpr float SEARCH_TEXT_RIGHT = 48.0f;
inline constexpr engine::Vec2 SEARCH_CARET_SIZE{4.0f, 60.0f};

// --- library: the search field under the top bar, the grid under it ----------------------
inline constexpr float SEARCH_GAP = 8.0f;
inline constexpr float LIST_GAP = 32.0f;
inline constexpr float LIST_BOTTOM_MARGIN = 48.0f;
inline constexpr float LIST_PADDING_START = 8.0f;
inline constexpr float LIST_PADDING_END = 24.0f;
inline constexpr float TILE_GAP = 24.0f;
// "Nothing here" notes, a little below the list's top.
inline constexpr float EMPTY_NOTE_DROP = 120.0f;
inline constexpr engine::Vec2 EMPTY_NOTE_BOX{880.0f, 160.0f};
// The count of recipes left, at a tile's top right corner.
inline constexpr engine::Vec2 USES_LEFT_INSET{-14.0f, 14.0f};

// --- recipes: the element's card under the top bar, its recipes under it -----------------
inline constexpr float ELEMENT_GAP = 16.0f;
inline constexpr float RECIPES_GAP = 48.0f;
inline constexpr float RECIPES_BOTTOM_MARGIN = 48.0f;
inline constexpr float NO_RECIPES_DROP = 80.0f;

}  // namespace Varnel::LibraryLook
