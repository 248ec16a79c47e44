#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_command.h"
#include "framework/views/view_style.h"

// Sizes of the element cards and recipe rows, and of the element popups, on the
// reference canvas.
namespace Varnel::ElementLook {

// A card of its own (detail popups, library tiles): the emoji large with the name under it.
inline constexpr float CARD_EMOJI_SIZE = 200.0f;
inline constexpr float CARD_NAME_SIZE = 36.0f;
// Such a card: the discovered element, a challenge's target, the hint's target.
inline constexpr engine::Vec2 LARGE_CARD_SIZE{340.0f, 320.0f};
// Ingredients under a large card, and the three cards of a recipe row.
inline constexpr float SMALL_EMOJI_SIZE = 120.0f;
inline constexpr float SMALL_NAME_SIZE = 32.0f;

inline constexpr float NAME_HEIGHT = 56.0f;
inline constexpr float CARD_RADIUS = 36.0f;
inline constexpr engine::Shadow CARD_SHADOW{
    .color = {0, 0, 0, 28}, .offset = {0.0f, 6.0f}, .blur = 18.0f};
// An emoji's line is this much taller than its font size.
inline constexpr float EMOJI_LINE_TO_FONT = 1.17f;
// The name keeps this much of the card's width free, half at each side.
inline constexpr float NAME_INSET = 24.0f;
// The "+" and "=" between the cards of a recipe row and of a discovery.
inline constexpr float RECIPE_SIGN_SIZE = 64.0f;

// A recipe row ("first + second = result") as wide as a popup's body.
inline constexpr engine::Vec2 RECIPE_ROW_SIZE{768.0f, 224.0f};
inline constexpr engine::Vec2 RECIPE_CARD_SIZE{212.0f, 208.0f};

// The library grid.
inline constexpr engine::Vec2 LIBRARY_TILE_SIZE{312.0f, 320.0f};
inline constexpr float LIBRARY_ROW_HEIGHT = 344.0f;

// The width inside a popup card's padding.
inline constexpr float POPUP_BODY_WIDTH =
    Korvane::ViewStyle::CARD_WIDTH - 2.0f * Korvane::ViewStyle::CARD_PADDING;

// --- recipe popup --------------------------------------------------------------------------
inline constexpr float RECIPE_POPUP_CARD_HEIGHT = 1160.0f;
inline constexpr float RECIPE_POPUP_ARROW_X = 334.0f;
inline constexpr float RECIPE_POPUP_ARROW_Y = 100.0f;
// Two short lines between the ingredients and the page number, from the body's bottom.
inline constexpr float RECIPE_POPUP_FINDINGS_BOTTOM = 100.0f;
inline constexpr float RECIPE_POPUP_TRIED_BOTTOM = 58.0f;
inline constexpr float RECIPE_POPUP_FINDINGS_LINE_HEIGHT = 42.0f;
inline constexpr float RECIPE_POPUP_FINDINGS_TEXT_SIZE = 28.0f;
// "Unlocked without a recipe" in place of the ingredients: below the discovery's middle.
inline constexpr float RECIPE_POPUP_NO_RECIPE_DROP = 120.0f;
inline constexpr float RECIPE_POPUP_NO_RECIPE_HEIGHT = 80.0f;
inline constexpr engine::Vec2 RECIPE_POPUP_PAGE_BOX{400.0f, 56.0f};

// --- discovery: the element over a fork down to its two ingredients ------------------------
inline constexpr float DISCOVERY_LINE_TOP = LARGE_CARD_SIZE.y;
inline constexpr float DISCOVERY_LINE_HEIGHT = 96.0f;
inline constexpr float DISCOVERY_INGREDIENTS_TOP = DISCOVERY_LINE_TOP + DISCOVERY_LINE_HEIGHT;
inline constexpr float DISCOVERY_INGREDIENT_GAP =
    260.0f;  // between the two ingredient centres' halves
inline constexpr float DISCOVERY_STROKE = 4.0f;
inline constexpr engine::Color DISCOVERY_LINE_COLOR = Korvane::ViewStyle::INK_SOFT.WithAlpha(0.6f);
// The "+" between the ingredients, level with their emoji.
inline constexpr float DISCOVERY_PLUS_LIFT = 48.0f;
inline constexpr engine::Vec2 DISCOVERY_PLUS_BOX{120.0f, 96.0f};

// --- hint popup (two elements to combine) --------------------------------------------------
inline constexpr float HINT_POPUP_CARD_HEIGHT = 820.0f;
inline constexpr float HINT_POPUP_CAPTION_HEIGHT = 72.0f;
inline constexpr float HINT_POPUP_RECIPE_TOP = 104.0f;
inline constexpr float HINT_POPUP_NO_HINT_HEIGHT = 200.0f;

// --- highlight: a pulsing ring round a piece on the field ----------------------------------
inline constexpr float HIGHLIGHT_RING_SIZE = 240.0f;
inline constexpr float HIGHLIGHT_PULSE_SCALE = 1.15f;
inline constexpr double HIGHLIGHT_PULSE_SECONDS = 0.4;
inline constexpr float HIGHLIGHT_FILL_ALPHA = 0.18f;
inline constexpr float HIGHLIGHT_RING_WIDTH = 10.0f;
inline constexpr engine::Shadow HIGHLIGHT_GLOW{
    .color = {0xF5, 0x9F, 0x00, 140}, .offset = {}, .blur = 40.0f};

// --- hint steps popup: the target over the list of steps to it -----------------------------
// The card grows with the canvas (taller phones show more steps), within these bounds.
inline constexpr float STEPS_POPUP_MIN_CARD_HEIGHT = 1200.0f;
inline constexpr float STEPS_POPUP_MAX_CARD_HEIGHT = 2000.0f;
inline constexpr float STEPS_POPUP_CANVAS_MARGIN = 400.0f;
// Under the target card: the caption, then the list.
inline constexpr float STEPS_POPUP_CAPTION_GAP = 16.0f;
inline constexpr float STEPS_POPUP_CAPTION_HEIGHT = 64.0f;
inline constexpr float STEPS_POPUP_LIST_TOP = LARGE_CARD_SIZE.y + 96.0f;

// --- new element popup ---------------------------------------------------------------------
inline constexpr float NEW_ELEMENT_POPUP_CARD_HEIGHT = 1180.0f;
// The tier badge at the body's foot.
inline constexpr engine::Vec2 NEW_ELEMENT_POPUP_TIER_SIZE{280.0f, 72.0f};

// The recipe popup's share button: the outbox tray, its centre this far in from the card's
// top right corner.
inline constexpr int SHARE_ICON = 3045;
inline constexpr engine::Vec2 SHARE_BUTTON_OFFSET{-96.0f, 96.0f};

}  // namespace Varnel::ElementLook
