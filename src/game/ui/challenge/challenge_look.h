#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

// Sizes, places and times of the challenge screen and its intro, on the reference canvas
// (1080 wide; taller screens only add height above the panel).
namespace Varnel::ChallengeLook {

inline constexpr float EDGE = 36.0f;

// --- top: level pill between home and settings; clock and target badges below ----------
inline constexpr engine::Vec2 LEVEL_SIZE{420.0f, 124.0f};
inline constexpr float LEVEL_TEXT_SIZE = 54.0f;
inline constexpr float BADGE_TOP = 196.0f;
inline constexpr float BADGE_HEIGHT = 124.0f;
inline constexpr float CLOCK_WIDTH = 300.0f;
inline constexpr float TARGET_WIDTH = 520.0f;
// Centres of the badges' rest places, from the canvas's top centre.
inline constexpr float CLOCK_CENTRE_X = -270.0f;
inline constexpr float TARGET_CENTRE_X = 190.0f;
inline constexpr float BADGE_ICON_SIZE = 70.0f;
inline constexpr float BADGE_TEXT_SIZE = 48.0f;
inline constexpr float BADGE_RADIUS = 36.0f;

// --- side buttons: a column along the right edge above the panel ------------------------
inline constexpr float SIDE_BOTTOM_GAP = 28.0f;
inline constexpr float BOOSTER_BADGE_SIZE = 30.0f;

// --- the intro card -----------------------------------------------------------------------
inline constexpr float INTRO_BACKDROP_ALPHA = 0.95f;
inline constexpr engine::Vec2 INTRO_CARD_SIZE{860.0f, 980.0f};
inline constexpr float INTRO_TITLE_TOP = 56.0f;
inline constexpr float INTRO_TITLE_SIZE = 64.0f;
inline constexpr float INTRO_CAPTION_SIZE = 40.0f;
// Where the badges sit on the card, from the canvas centre.
inline constexpr engine::Vec2 INTRO_TARGET_OFFSET{0.0f, -150.0f};
inline constexpr engine::Vec2 INTRO_CLOCK_OFFSET{0.0f, 40.0f};
inline constexpr engine::Vec2 INTRO_BUTTON_SIZE{560.0f, 136.0f};
inline constexpr float INTRO_BUTTON_BOTTOM = 64.0f;

// The badges' flight, in seconds from the press of the continue button.
inline constexpr double FADE_SECONDS = 0.5;
inline constexpr double GROW_AT = 0.5;
inline constexpr double MOVE_AT = 0.75;
inline constexpr double MOVE_SECONDS = 0.5;
inline constexpr double SETTLE_AT = 1.25;
inline constexpr double SCALE_SECONDS = 0.15;
inline constexpr float GROWN_SCALE = 1.2f;

// The hint button pulses after this many seconds without a new element.
inline constexpr int HINT_DELAY_SECONDS = 20;

namespace Icon {
inline constexpr int HOURGLASS = 2740;
inline constexpr int STOPWATCH = 2743;
inline constexpr int BULLSEYE = 2871;
}  // namespace Icon

}  // namespace Varnel::ChallengeLook
