#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "game/ui/common/mode_screen_look.h"

// Sizes, places and times of the challenge screen and its intro, on the reference canvas
// (1080 wide; taller screens only add height above the panel). The corner and side buttons
// are those of every play screen (ModeScreenLook).
namespace Varnel::ChallengeLook {

// --- top: level pill between home and settings; clock and target badges below ----------
// The pill and the badges are as tall as the corner buttons, so the bar lines up.
inline constexpr engine::Vec2 LEVEL_SIZE{420.0f, ModeScreenLook::ROUND_BUTTON_SIZE};
inline constexpr engine::Vec2 LEVEL_TEXT_BOX = LEVEL_SIZE - engine::Vec2{40.0f, 16.0f};
inline constexpr float LEVEL_TEXT_SIZE = 54.0f;
inline constexpr float BADGE_TOP = ModeScreenLook::BADGE_TOP;
inline constexpr float CLOCK_WIDTH = 300.0f;
inline constexpr float TARGET_WIDTH = 520.0f;
// Centres of the badges' rest places, from the canvas's top centre.
inline constexpr float CLOCK_CENTRE_X = -270.0f;
inline constexpr float TARGET_CENTRE_X = 190.0f;

// --- side buttons: the extra-time button carries a "+30s" pill at its foot ----------------
inline constexpr float BOOSTER_BADGE_SIZE = 30.0f;
inline constexpr float BOOSTER_PILL_BOTTOM = 18.0f;
inline constexpr engine::Vec2 BOOSTER_PILL_SIZE{110.0f, 48.0f};
inline constexpr engine::Vec2 BOOSTER_TEXT_BOX{104.0f, 44.0f};

// --- the intro card -----------------------------------------------------------------------
inline constexpr float INTRO_BACKDROP_ALPHA = 0.95f;
// The backdrop reaches past the canvas on every side, so no edge shows while it fades.
inline constexpr float INTRO_BACKDROP_BLEED = 8.0f;
inline constexpr engine::Vec2 INTRO_CARD_SIZE{860.0f, 980.0f};
inline constexpr float INTRO_TITLE_TOP = 56.0f;
inline constexpr float INTRO_TITLE_SIZE = 64.0f;
inline constexpr float INTRO_TITLE_HEIGHT = 96.0f;
inline constexpr float INTRO_CAPTION_SIZE = 40.0f;
inline constexpr float INTRO_CAPTION_HEIGHT = 64.0f;
// Between the clock badge on the card and the caption under it.
inline constexpr float INTRO_CAPTION_GAP = 20.0f;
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

// --- result popups -------------------------------------------------------------------------
inline constexpr float LOSE_CARD_HEIGHT = 880.0f;
inline constexpr float LOSE_ICON_SIZE = 150.0f;
inline constexpr engine::Vec2 LOSE_ICON_BOX{220.0f, 200.0f};
inline constexpr float LOSE_MESSAGE_TOP = 210.0f;
inline constexpr float LOSE_MESSAGE_HEIGHT = 120.0f;
inline constexpr float LOSE_CONTINUE_TOP = 340.0f;
inline constexpr float WIN_CARD_HEIGHT = 800.0f;
inline constexpr float WIN_CAPTION_TOP = 10.0f;
inline constexpr float WIN_CAPTION_HEIGHT = 64.0f;
inline constexpr float WIN_TARGET_TOP = 96.0f;

// The hint button pulses after this many seconds without a new element.
inline constexpr int HINT_DELAY_SECONDS = 20;

namespace Icon {
inline constexpr int HOURGLASS = 2740;
inline constexpr int STOPWATCH = 2743;
inline constexpr int BULLSEYE = 2871;
}  // namespace Icon

}  // namespace Varnel::ChallengeLook
