#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

// Sizes of the family tree popup ("how I got here"), on the reference canvas.
namespace Varnel::FamilyTreeLook {

// Wider than the other popups: a deep tree needs the room to indent.
inline constexpr float CARD_WIDTH = 1000.0f;
// The card grows with the canvas (taller phones show more lines), within these bounds.
inline constexpr float MIN_CARD_HEIGHT = 1400.0f;
inline constexpr float MAX_CARD_HEIGHT = 2000.0f;
inline constexpr float CANVAS_MARGIN = 360.0f;
// A short tree (a basic element's single line) gets a card as tall as its lines need, never
// shorter than this.
inline constexpr float MIN_CONTENT_CARD_HEIGHT = 760.0f;

// "n recipes, d steps deep" over the list.
inline constexpr float SUMMARY_HEIGHT = 56.0f;
inline constexpr float SUMMARY_SIZE = 32.0f;
inline constexpr float LIST_TOP = SUMMARY_HEIGHT + 20.0f;

// One line: the whole line is the open/close button, so it stays above the touch minimum.
// A larger text makes lines (and their pictures) taller by as much as the picture's and the
// name's measured line grows.
inline constexpr float ROW_HEIGHT = 112.0f;
// A row gives a little under the finger, as a list line does.
inline constexpr float ROW_PRESS_SCALE = 0.98f;
inline constexpr float ROW_RADIUS = 28.0f;
// Indent per level: as wide as the deepest line allows, within these bounds.
inline constexpr float MAX_INDENT = 60.0f;
inline constexpr float MIN_INDENT = 22.0f;
// What the deepest line keeps for its mark, picture and name.
inline constexpr float DEEPEST_LINE_WIDTH = 420.0f;

inline constexpr float MARK_SIZE = 60.0f;  // the open/closed disc
inline constexpr float MARK_GLYPH_SIZE = 34.0f;
inline constexpr float EMOJI_SIZE = 72.0f;
// An emoji is drawn one line high, a little taller than its font size.
inline constexpr float EMOJI_FONT_SIZE = 62.0f;
inline constexpr float GAP = 10.0f;
inline constexpr float NAME_SIZE = 36.0f;
inline constexpr float MIN_NAME_WIDTH = 160.0f;
inline constexpr float TAG_SIZE = 28.0f;
inline constexpr float TAG_WIDTH = 190.0f;

// The lines joining an element to its two ingredients.
inline constexpr float GUIDE_WIDTH = 3.0f;
inline constexpr engine::Color GUIDE_COLOR = engine::Color::Hex(0x2B2D42, 0.28f);
inline constexpr engine::Color MARK_COLOR = engine::Color::Hex(0xE7ECFE);
inline constexpr engine::Color PRESSED_ROW = engine::Color::Hex(0x4C6EF5, 0.08f);

}  // namespace Varnel::FamilyTreeLook
