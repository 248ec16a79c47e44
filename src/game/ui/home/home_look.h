#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_command.h"
#include "services/ads/ad_layout.h"

// Sizes, places and times of the home screen and its first-run tutorial panel, on the
// reference canvas (1080 wide), from the canvas's top, centre or bottom as each piece is
// anchored.
namespace Varnel::HomeLook {

// --- title and tagline at the top, the floating elements around them ----------------------
inline constexpr float TITLE_SIZE = 156.0f;
inline constexpr float TITLE_TOP = 300.0f;
inline constexpr engine::Vec2 TITLE_BOX{900.0f, 200.0f};
inline constexpr float TAGLINE_SIZE = 40.0f;
inline constexpr float TAGLINE_TOP = 470.0f;
inline constexpr engine::Vec2 TAGLINE_BOX{900.0f, 64.0f};
// How far a floating element bobs up and down.
inline constexpr float FLOATING_BOB = 24.0f;

// --- the three mode cards, stacked from the Endless one down, the daily card under them ---
inline constexpr engine::Vec2 PLAY_OFFSET{0.0f, -170.0f};
inline constexpr float MODE_SPACING = 230.0f;
inline constexpr engine::Vec2 MODE_CARD_SIZE{840.0f, 200.0f};
inline constexpr float MODE_CARD_RADIUS = 56.0f;
inline constexpr engine::Shadow SOFT_SHADOW{
    .color = {0, 0, 0, 40}, .offset = {0.0f, 10.0f}, .blur = 28.0f};
// The picture at the card's left, then the title over the subtitle, then the card's end.
inline constexpr float MODE_PICTURE_LEFT = 56.0f;
inline constexpr float MODE_PICTURE_SIZE = 128.0f;
inline constexpr float MODE_TEXT_GAP = 40.0f;
inline constexpr float MODE_TEXT_RIGHT = 48.0f;
inline constexpr float MODE_TITLE_SIZE = 64.0f;
inline constexpr float MODE_TITLE_Y = -28.0f;
inline constexpr float MODE_TITLE_HEIGHT = 84.0f;
inline constexpr float MODE_SUBTITLE_Y = 46.0f;
inline constexpr float MODE_SUBTITLE_HEIGHT = 56.0f;
// The lock badge, centred this far in from the card's top right corner.
inline constexpr float LOCK_BADGE_INSET = 36.0f;
inline constexpr float LOCK_BADGE_SIZE = 72.0f;
inline constexpr float LOCK_PICTURE_SIZE = 44.0f;

// --- round buttons in a row at the bottom: library, profile, settings --------------------
inline constexpr float ROUND_BUTTON_SIZE = 150.0f;
inline constexpr float ROUND_SPACING = 270.0f;
// The row keeps clear of the banner strip at the bottom, captions included.
inline constexpr float ROUND_ROW_GAP_OVER_BANNER = 24.0f;
inline constexpr float ROUND_ROW_BOTTOM =
    services::AdLayout::BANNER_HEIGHT + ROUND_ROW_GAP_OVER_BANNER;
inline constexpr float ROUND_PICTURE_SIZE = 80.0f;
// The caption under the disc, a little wider than it.
inline constexpr float ROUND_CAPTION_ROOM = 64.0f;
inline constexpr float ROUND_CAPTION_EXTRA_WIDTH = 60.0f;
inline constexpr float ROUND_CAPTION_HEIGHT = 52.0f;

// --- tutorial panel: the screen dimmed, a hand under the Endless card, a note above it ---
inline constexpr float TUTORIAL_DIM_ALPHA = 0.45f;
inline constexpr float TUTORIAL_HAND_SIZE = 150.0f;
inline constexpr float TUTORIAL_HAND_X = 120.0f;
inline constexpr float TUTORIAL_HAND_GAP = 20.0f;
inline constexpr float TUTORIAL_HAND_BOB = 30.0f;
inline constexpr double TUTORIAL_HAND_BOB_SECONDS = 0.5;
// The note's centre, this far above the card's top edge.
inline constexpr float TUTORIAL_NOTE_RISE = 90.0f;
inline constexpr engine::Vec2 TUTORIAL_NOTE_SIZE{820.0f, 104.0f};
inline constexpr float TUTORIAL_NOTE_RADIUS = 52.0f;
inline constexpr engine::Vec2 TUTORIAL_NOTE_TEXT_BOX{760.0f, 80.0f};

}  // namespace Varnel::HomeLook
