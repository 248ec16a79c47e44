#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "game/ui/common/mode_screen_look.h"

// Sizes and places of the daily element's screen, cards and home card, on the reference
// canvas (1080 wide). The play screen is the challenge screen's frame: the corner and side
// buttons are those of every play screen (ModeScreenLook).
namespace Varnel::DailyLook {

// Pictures of the emoji sheet.
namespace Icon {
inline constexpr int CALENDAR = 3065;
inline constexpr int TEAR_OFF_CALENDAR = 3066;
inline constexpr int FIRE = 2814;
inline constexpr int BULLSEYE = 2871;
inline constexpr int CHECK = 3286;
inline constexpr int GREEN_SQUARE = 3364;
inline constexpr int YELLOW_SQUARE = 3363;
}  // namespace Icon

// --- play screen: the date and par pill between home and settings, badges below ----------
inline constexpr engine::Vec2 DATE_PILL_SIZE{460.0f, ModeScreenLook::ROUND_BUTTON_SIZE};
inline constexpr engine::Vec2 DATE_TEXT_BOX = DATE_PILL_SIZE - engine::Vec2{40.0f, 16.0f};
inline constexpr float DATE_TEXT_SIZE = 46.0f;
inline constexpr float TRIES_WIDTH = 330.0f;
inline constexpr float TARGET_WIDTH = 520.0f;
inline constexpr float TRIES_CENTRE_X = -255.0f;
inline constexpr float TARGET_CENTRE_X = 205.0f;

// --- result card ----------------------------------------------------------------------------
inline constexpr float RESULT_CARD_HEIGHT = 900.0f;
inline constexpr float RESULT_SCORE_TOP = 20.0f;
inline constexpr float RESULT_SCORE_SIZE = 60.0f;
inline constexpr float RESULT_SCORE_HEIGHT = 90.0f;
inline constexpr float RESULT_SQUARES_TOP = 140.0f;
inline constexpr float RESULT_STREAK_TOP = 330.0f;
inline constexpr float RESULT_NOTE_TOP = 420.0f;
inline constexpr float LINE_HEIGHT = 64.0f;

// --- the row of squares: one per try, green within par, amber over ---------------------------
inline constexpr float SQUARE_SIZE = 56.0f;
inline constexpr float SQUARE_GAP = 12.0f;
inline constexpr float SQUARE_RADIUS = 12.0f;
inline constexpr int SQUARES_PER_ROW = 10;
inline constexpr int SQUARE_ROWS = 2;
inline constexpr engine::Color WITHIN_PAR = engine::Color::Hex(0x2F9E44);
inline constexpr engine::Color OVER_PAR = engine::Color::Hex(0xF59F00);

// --- calendar card ----------------------------------------------------------------------------
inline constexpr float CALENDAR_CARD_HEIGHT = 1420.0f;
inline constexpr float CALENDAR_STREAK_TOP = 0.0f;
inline constexpr float CALENDAR_MONTH_TOP = 90.0f;
inline constexpr float CALENDAR_GRID_TOP = 170.0f;
inline constexpr float CALENDAR_CELL = 108.0f;
inline constexpr float CALENDAR_DAY_SIZE = 36.0f;
inline constexpr float CALENDAR_WEEKDAY_SIZE = 30.0f;
inline constexpr float CALENDAR_MARK_SIZE = 92.0f;
inline constexpr float CALENDAR_TODAY_OUTLINE = 5.0f;
inline constexpr float CALENDAR_STATUS_BOTTOM = 10.0f;

// --- the home screen's card, under the mode cards -------------------------------------------
// From the canvas centre, a little under the last mode card (HomeLook).
inline constexpr engine::Vec2 HOME_CARD_OFFSET{0.0f, 485.0f};
inline constexpr engine::Vec2 HOME_CARD_SIZE{840.0f, 150.0f};
inline constexpr float HOME_CARD_RADIUS = 48.0f;
// The tear-off date at the left: month over the day.
inline constexpr engine::Vec2 HOME_DATE_SIZE{108.0f, 112.0f};
inline constexpr float HOME_DATE_LEFT = 28.0f;
inline constexpr float HOME_DATE_BAND = 36.0f;
inline constexpr float HOME_MONTH_SIZE = 26.0f;
inline constexpr float HOME_DAY_SIZE = 56.0f;
inline constexpr float HOME_TEXT_LEFT = 168.0f;
inline constexpr float HOME_TITLE_SIZE = 54.0f;
inline constexpr float HOME_SUBTITLE_SIZE = 34.0f;
inline constexpr float HOME_STATUS_WIDTH = 220.0f;
inline constexpr float HOME_STATUS_SIZE = 36.0f;

}  // namespace Varnel::DailyLook
