#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_command.h"

// Sizes of the hot craft screens and popups, on the reference canvas (1080 wide; taller
// screens add height around the theme card and above the panel).
namespace Varnel::HotCraftLook {

// --- theme pictures: a gradient card of the theme's colours with its emoji ---------------
inline constexpr float PICTURE_RADIUS_SHARE = 0.09f;  // of the shorter side
inline constexpr float PICTURE_EMOJI_SHARE = 0.44f;   // the theme's emoji, of the height
inline constexpr float PICTURE_HALO_SHARE = 0.62f;    // the soft disc behind it
inline constexpr float PICTURE_SATELLITE_SHARE = 0.17f;
// The ellipse the theme's elements sit on, as shares of the width and height.
inline constexpr engine::Vec2 PICTURE_ORBIT{0.36f, 0.34f};
inline constexpr int PICTURE_SATELLITES = 6;
// Each element may turn off its place on the ellipse by up to this many degrees.
inline constexpr float PICTURE_JITTER_DEGREES = 14.0f;
inline constexpr engine::Color PICTURE_FALLBACK_FROM = engine::Color::Hex(0x91A7FF);
inline constexpr engine::Color PICTURE_FALLBACK_TO = engine::Color::Hex(0x4C6EF5);
inline constexpr engine::Shadow PICTURE_SHADOW{
    .color = {0, 0, 0, 40}, .offset = {0.0f, 8.0f}, .blur = 28.0f};
inline constexpr engine::Color PICTURE_LIGHT_COLOR{255, 255, 255, 56};
inline constexpr engine::Color PICTURE_HALO_COLOR{255, 255, 255, 92};
// A share each theme picks its own value of, between `from` and `to`.
struct ShareRange {
    float from;
    float to;
};
// The two soft light discs: the large one right of the middle and above it, the small one
// left and below (shares of the half width and half height), sized as shares of the height.
inline constexpr ShareRange PICTURE_LARGE_LIGHT_X{0.45f, 0.6f};
inline constexpr float PICTURE_LARGE_LIGHT_RISE = 0.36f;
inline constexpr ShareRange PICTURE_LARGE_LIGHT_SIZE{0.5f, 0.58f};
inline constexpr ShareRange PICTURE_SMALL_LIGHT_X{0.6f, 0.68f};
inline constexpr float PICTURE_SMALL_LIGHT_DROP = 0.55f;
inline constexpr ShareRange PICTURE_SMALL_LIGHT_SIZE{0.28f, 0.34f};
// Where on the ellipse the first element sits, up to this many degrees round.
inline constexpr float PICTURE_START_DEGREES = 60.0f;
// Each element's size, as a share of PICTURE_SATELLITE_SHARE.
inline constexpr ShareRange PICTURE_SATELLITE_SCALE{0.85f, 1.15f};

// --- selection screen ----------------------------------------------------------------------
inline constexpr float MONEY_TOP = 212.0f;
inline constexpr engine::Vec2 MONEY_SIZE{260.0f, 80.0f};
inline constexpr engine::Vec2 THEME_CARD_SIZE{940.0f, 1320.0f};
inline constexpr engine::Shadow THEME_CARD_SHADOW{
    .color = {0, 0, 0, 30}, .offset = {0.0f, 8.0f}, .blur = 32.0f};
// Below the money pill on the reference canvas; taller screens keep the card centred.
inline constexpr float THEME_CARD_CENTER_Y = 90.0f;
inline constexpr float THEME_NAME_TOP = 40.0f;
inline constexpr engine::Vec2 THEME_NAME_BOX{760.0f, 84.0f};
inline constexpr float THEME_PAGE_TOP = 128.0f;
inline constexpr engine::Vec2 THEME_PAGE_BOX{300.0f, 44.0f};
inline constexpr engine::Vec2 SELECTION_PICTURE_SIZE{820.0f, 560.0f};
inline constexpr float SELECTION_PICTURE_TOP = 190.0f;
// The mark of a won theme, over the picture's top right corner.
inline constexpr engine::Vec2 COMPLETED_MARK_SIZE{300.0f, 72.0f};
inline constexpr float COMPLETED_MARK_INSET = 20.0f;
inline constexpr float COMPLETED_MARK_X =
    (SELECTION_PICTURE_SIZE.x - COMPLETED_MARK_SIZE.x) * 0.5f - COMPLETED_MARK_INSET;
inline constexpr float PREVIEW_TITLE_TOP = 780.0f;
inline constexpr engine::Vec2 PREVIEW_TITLE_BOX{600.0f, 48.0f};
inline constexpr float PREVIEW_TOP = 830.0f;
inline constexpr engine::Vec2 PREVIEW_TILE_SIZE{160.0f, 190.0f};
inline constexpr float PREVIEW_GAP = 14.0f;
inline constexpr float PREVIEW_EMOJI_SIZE = 84.0f;
inline constexpr float PREVIEW_NAME_SIZE = 30.0f;
inline constexpr int PREVIEW_TILES = 5;
inline constexpr float ACTIONS_TOP = 1136.0f;
inline constexpr engine::Vec2 PLAY_BUTTON_SIZE{560.0f, 150.0f};
inline constexpr float PLAY_TEXT_SIZE = 60.0f;
inline constexpr engine::Vec2 UNLOCK_BUTTON_SIZE{390.0f, 136.0f};
inline constexpr float UNLOCK_BUTTON_GAP = 40.0f;
inline constexpr float PRICE_TOP = 1042.0f;
// The price line: the lock and coin, then the amount.
inline constexpr engine::Vec2 PRICE_SIZE{360.0f, 72.0f};
inline constexpr float PRICE_ICONS_SIZE = 52.0f;
inline constexpr float PRICE_ICONS_WIDTH = 150.0f;
inline constexpr float PRICE_AMOUNT_LEFT = 160.0f;
inline constexpr float PRICE_AMOUNT_WIDTH = 200.0f;
inline constexpr float PRICE_AMOUNT_SIZE = 56.0f;
// The arrows sit in the picture's gutters, over the card's edge.
inline constexpr float ARROW_INSET = 4.0f;

// --- play screen: the theme's header card between the corner buttons (ModeScreenLook) -----
inline constexpr engine::Vec2 HEADER_SIZE{640.0f, 220.0f};
inline constexpr engine::Vec2 HEADER_PICTURE_SIZE{180.0f, 180.0f};
inline constexpr float HEADER_PADDING = 20.0f;
inline constexpr float THEME_NAME_SIZE = 52.0f;
inline constexpr float HEADER_NAME_TOP = 36.0f;
inline constexpr float HEADER_NAME_HEIGHT = 72.0f;
inline constexpr float TARGET_BAR_TOP = 128.0f;
inline constexpr float TARGET_BAR_HEIGHT = 52.0f;
// The "n/m" count keeps this much of the bar's width free, half at each end.
inline constexpr float TARGET_COUNT_INSET = 20.0f;
inline constexpr float TARGET_FILL_ALPHA = 0.45f;

// --- popups --------------------------------------------------------------------------------
inline constexpr float THEME_POPUP_HEIGHT = 1120.0f;
inline constexpr engine::Vec2 THEME_POPUP_PICTURE_SIZE{760.0f, 520.0f};
inline constexpr float THEME_POPUP_PICTURE_TOP = 10.0f;
// Between the picture and the theme's name under it.
inline constexpr float THEME_POPUP_NAME_GAP = 50.0f;
inline constexpr float THEME_POPUP_NAME_HEIGHT = 90.0f;
inline constexpr float MISSION_POPUP_HEIGHT = 920.0f;
inline constexpr engine::Vec2 MULTIPLIER_BAR_SIZE{700.0f, 110.0f};
inline constexpr float MULTIPLIER_BAR_TOP = 330.0f;
inline constexpr engine::Vec2 ARROW_SIZE{84.0f, 84.0f};
inline constexpr float REWARD_ICON_SIZE = 96.0f;
// The reward line: the coin at the left, the amount at the right.
inline constexpr engine::Vec2 REWARD_SIZE{520.0f, 130.0f};
inline constexpr float REWARD_INSET = 40.0f;
inline constexpr float REWARD_ICON_WIDTH = REWARD_ICON_SIZE + 20.0f;
inline constexpr float REWARD_AMOUNT_WIDTH = 320.0f;
inline constexpr float REWARD_AMOUNT_SIZE = 96.0f;
inline constexpr float MISSION_CAPTION_TOP = 150.0f;
inline constexpr engine::Vec2 MISSION_CAPTION_BOX{760.0f, 48.0f};
// The multiplier bar's segments, from its left end, and the frame of the one the arrow is on.
inline constexpr std::array<engine::Color, 5> SEGMENT_COLORS{
    engine::Color::Hex(0xFFE8CC), engine::Color::Hex(0xFFC078), engine::Color::Hex(0xF59F00),
    engine::Color::Hex(0xFFC078), engine::Color::Hex(0xFFE8CC)};
inline constexpr float SEGMENT_RADIUS = 18.0f;
inline constexpr float SEGMENT_VALUE_SIZE = 48.0f;
inline constexpr float SEGMENT_MARKER_WIDTH = 7.0f;
inline constexpr float ARROW_GLYPH_SIZE = 72.0f;
// The video button: its icon, then the amount the video would pay.
inline constexpr float VIDEO_ICON_SIZE = 52.0f;
inline constexpr float VIDEO_ICON_LEFT = 36.0f;
inline constexpr float VIDEO_ICON_BOX = 72.0f;
inline constexpr float VIDEO_AMOUNT_SIZE = 52.0f;
inline constexpr float VIDEO_AMOUNT_LEFT = 116.0f;
inline constexpr engine::Vec2 VIDEO_AMOUNT_BOX{220.0f, 90.0f};

}  // namespace Varnel::HotCraftLook
