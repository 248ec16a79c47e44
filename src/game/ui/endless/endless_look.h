#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_command.h"
#include "framework/views/view_style.h"
#include "services/ads/ad_layout.h"

// Sizes and colours of the endless screen and its element panel, on the reference canvas
// (1080 wide; taller screens only add height above the panel).
namespace Varnel::EndlessLook {

inline constexpr float SAFE_MARGIN = 24.0f;
// The panel sits above the banner strip, so the banner never covers it.
inline constexpr float PANEL_BOTTOM = SAFE_MARGIN + services::AdLayout::BANNER_HEIGHT;

// --- element panel: a rounded card docked at the bottom ----------------------------------
inline constexpr float PANEL_HEIGHT = 660.0f;
inline constexpr float PANEL_RADIUS = 48.0f;
inline constexpr float PANEL_PADDING = 24.0f;
// Cast upwards, onto the field above the panel.
inline constexpr engine::Shadow PANEL_SHADOW{
    .color = {0, 0, 0, 40}, .offset = {0.0f, -6.0f}, .blur = 36.0f};
inline constexpr float SEARCH_HEIGHT = 104.0f;
inline constexpr float SEARCH_OUTLINE_WIDTH = 3.0f;
// The magnifier at the field's left, then the text up to its right end.
inline constexpr float SEARCH_ICON_SIZE = 48.0f;
inline constexpr float SEARCH_ICON_LEFT = 28.0f;
inline constexpr float SEARCH_ICON_BOX = 72.0f;
inline constexpr float SEARCH_TEXT_LEFT = 116.0f;
inline constexpr float SEARCH_TEXT_RIGHT = 40.0f;
inline constexpr engine::Vec2 SEARCH_CARET_SIZE{4.0f, 56.0f};
inline constexpr float ARROW_WIDTH = 104.0f;
// A page arrow with no page to turn to fades to this.
inline constexpr float ARROW_DISABLED_ALPHA = 0.3f;
inline constexpr float ARROW_PRESS_SCALE = 0.85f;
inline constexpr float ARROW_FACE_SIZE = 96.0f;
inline constexpr float ARROW_GLYPH_SIZE = 72.0f;
// The arrow glyphs sit low in their line; this lifts them to the disc's middle.
inline constexpr float ARROW_GLYPH_LIFT = 6.0f;
// A page turn glides this long; a flick shorter than the distance keeps the page.
inline constexpr float PAGE_SNAP_SECONDS = 0.25f;
inline constexpr float FLICK_MIN_DELTA = 80.0f;
// Between the search field and the grid, and between the grid and the page dots.
inline constexpr float PANEL_GAP = 16.0f;
inline constexpr float DOTS_HEIGHT = 44.0f;
inline constexpr float GRID_HEIGHT =
    PANEL_HEIGHT - 2 * PANEL_PADDING - SEARCH_HEIGHT - 2 * PANEL_GAP - DOTS_HEIGHT;

// --- tiles -------------------------------------------------------------------------------
inline constexpr engine::Color TILE_FACE = engine::Color::Hex(0xF6F4EF);
inline constexpr float TILE_GAP = 14.0f;
inline constexpr float TILE_RADIUS = 28.0f;
inline constexpr float TILE_PRESS_SCALE = 0.94f;
inline constexpr float TILE_EMOJI_SIZE = 60.0f;
inline constexpr float TILE_EMOJI_TOP = 10.0f;
inline constexpr engine::Vec2 TILE_EMOJI_BOX{TILE_EMOJI_SIZE * 1.3f, TILE_EMOJI_SIZE * 1.2f};
inline constexpr float TILE_NAME_SIZE = 32.0f;
inline constexpr float TILE_NAME_WIDTH = 236.0f;
inline constexpr float TILE_NAME_HEIGHT = 44.0f;
inline constexpr float TILE_NAME_BOTTOM = 6.0f;
// The outline of the tile the tutorial points at.
inline constexpr float TILE_HIGHLIGHT_RING = 6.0f;

// --- page dots ---------------------------------------------------------------------------
inline constexpr float DOT_SIZE = 14.0f;
inline constexpr float DOT_MARKER_SIZE = 22.0f;
inline constexpr float DOT_SPACING = 34.0f;
inline constexpr engine::Color DOT_COLOR = engine::Color::Hex(0x000000, 0.22f);

// --- top bar: the score card over the discovery bar, the money pill under it -----------
// (corner and side buttons: ModeScreenLook)
inline constexpr engine::Vec2 SCORE_CARD_SIZE{560.0f, 196.0f};
inline constexpr float SCORE_TEXT_SIZE = 46.0f;
inline constexpr float SCORE_TOP = 20.0f;
inline constexpr engine::Vec2 SCORE_BOX{500.0f, 64.0f};
inline constexpr float DISCOVERY_TOP = 100.0f;
inline constexpr engine::Vec2 DISCOVERY_SIZE{460.0f, 52.0f};
inline constexpr float DISCOVERY_TEXT_WIDTH = 440.0f;
inline constexpr float DISCOVERY_FILL_ALPHA = 0.35f;
// From the top bar's top; the pill sits under the score card.
inline constexpr float MONEY_TOP = 204.0f;
inline constexpr engine::Vec2 MONEY_SIZE{240.0f, 76.0f};

// --- money pill: the coin at the left, the amount after it (any size of pill) ------------
inline constexpr float MONEY_FACE_ALPHA = 0.92f;
inline constexpr float MONEY_INSET = 18.0f;
inline constexpr float MONEY_COIN_BOX = 56.0f;
inline constexpr float MONEY_COIN_SIZE = 44.0f;
inline constexpr float MONEY_TEXT_GAP = 12.0f;
inline constexpr float MONEY_TEXT_SIZE = 38.0f;
// The amount's box is this much shorter than the pill.
inline constexpr float MONEY_TEXT_TRIM = 16.0f;

// --- new-element bubble ------------------------------------------------------------------
inline constexpr float BUBBLE_SIZE = 176.0f;
inline constexpr float BUBBLE_EMOJI_SIZE = 92.0f;
// Each vertical drift goes at most this far up or down, over 0.5 to 3 seconds.
inline constexpr float BUBBLE_DRIFT = 150.0f;
inline constexpr float BUBBLE_DRIFT_MIN_SECONDS = 0.5f;
inline constexpr float BUBBLE_DRIFT_MAX_SECONDS = 3.0f;
// Kept between the bubble's edge and the edges of the band it crosses in.
inline constexpr float BUBBLE_LANE_MARGIN = 20.0f;
// The reward-coloured glow around the disc, and the white disc inside it.
inline constexpr float BUBBLE_GLOW_ALPHA = 0.55f;
inline constexpr float BUBBLE_GLOW_BLUR = 48.0f;
inline constexpr float BUBBLE_GLOW_SPREAD = 10.0f;
inline constexpr float BUBBLE_RIM = 24.0f;  // the glow's width around the inner disc, both sides
// The "+" badge at the bubble's top right corner.
inline constexpr engine::Vec2 BUBBLE_BADGE_OFFSET{6.0f, -6.0f};
inline constexpr float BUBBLE_BADGE_SIZE = 64.0f;
inline constexpr float BUBBLE_BADGE_SIGN_SIZE = 52.0f;
// The "+" glyph sits low in its line; this lifts it to the badge's middle.
inline constexpr float BUBBLE_BADGE_SIGN_LIFT = 3.0f;

// --- tap tutorial: a dark pill with the instruction above the panel, a pointing hand ------
// The instruction's rise above the tutorial tile, over the field.
inline constexpr float TUTORIAL_TEXT_RISE = 270.0f;
inline constexpr engine::Vec2 TUTORIAL_TEXT_PILL{640.0f, 104.0f};
inline constexpr engine::Vec2 TUTORIAL_TEXT_BOX{580.0f, 96.0f};
inline constexpr float TUTORIAL_TEXT_SIZE = 34.0f;
inline constexpr float TUTORIAL_PILL_ALPHA = 0.92f;
inline constexpr float TUTORIAL_HAND_SIZE = 96.0f;
inline constexpr engine::Vec2 TUTORIAL_HAND_OFFSET{72.0f, 100.0f};
inline constexpr engine::Vec2 TUTORIAL_HAND_BOX{120.0f, 120.0f};

// --- icons: pictures of the shared emoji sheet ------------------------------------------
namespace Icon {
inline constexpr int HOUSE = 2624;
inline constexpr int GEAR = 3105;
inline constexpr int BOOKS = 3020;
inline constexpr int CHART = 3070;
inline constexpr int LIGHT_BULB = 3010;
inline constexpr int BROOM = 3144;
inline constexpr int COIN = 3032;
inline constexpr int MAGNIFIER = 3007;
inline constexpr int POINTING_HAND = 298;
}  // namespace Icon

}  // namespace Varnel::EndlessLook
