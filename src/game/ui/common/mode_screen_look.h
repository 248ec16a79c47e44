#pragma once

#include "engine/core/color.h"
#include "engine/render/draw_command.h"
#include "game/ui/endless/endless_look.h"

// What the three play screens (endless, challenge, hot craft) share, on the reference canvas
// (1080 wide): the corner buttons, the column of side buttons above the element panel, and
// the white cards of the top bar. Each screen's own look builds on these.
namespace Varnel::ModeScreenLook {

// Between the screen's sides and the corner and side buttons.
inline constexpr float EDGE = 36.0f;
inline constexpr float TOP_BAR_TOP = 40.0f;

// --- round buttons: home, settings, clear, undo and the rewarded ones --------------------
inline constexpr float ROUND_BUTTON_SIZE = 124.0f;
inline constexpr float ROUND_ICON_SIZE = 64.0f;
inline constexpr float ROUND_BUTTON_PRESS_SCALE = 0.9f;
inline constexpr engine::Shadow ROUND_BUTTON_SHADOW{
    .color = {0, 0, 0, 45}, .offset = {0.0f, 8.0f}, .blur = 24.0f};

// --- side buttons: a column along the right edge above the panel, undo across from it ----
// Between the panel's top and the lowest side button.
inline constexpr float SIDE_BUTTON_LIFT = 28.0f;
inline constexpr float SIDE_COLUMN_BOTTOM =
    EndlessLook::PANEL_BOTTOM + EndlessLook::PANEL_HEIGHT + SIDE_BUTTON_LIFT;
inline constexpr float SIDE_BUTTON_SPACING = 148.0f;
// The undo button fades to this while there is nothing to bring back.
inline constexpr float NOTHING_TO_UNDO_ALPHA = 0.45f;

// --- top bar cards: the score, the theme header, the level and the badges ----------------
inline constexpr engine::Shadow CARD_SHADOW{
    .color = {0, 0, 0, 30}, .offset = {0.0f, 6.0f}, .blur = 24.0f};
// The card in the middle of the top bar stands a little higher than the corner buttons.
inline constexpr float CENTRE_CARD_RISE = 8.0f;
inline constexpr float CENTRE_CARD_RADIUS = 40.0f;
// --- badges under the top bar: a picture and a text on a white pill (clock, target, tries)
inline constexpr float BADGE_TOP = 196.0f;
inline constexpr float BADGE_HEIGHT = ROUND_BUTTON_SIZE;
inline constexpr float BADGE_ICON_SIZE = 70.0f;
inline constexpr float BADGE_TEXT_SIZE = 48.0f;
inline constexpr float BADGE_RADIUS = 36.0f;
// The picture in a square as tall as the badge, this far from its left end; the text
// after it, up to this far from its right end.
inline constexpr float BADGE_ICON_INSET = 12.0f;
inline constexpr float BADGE_TEXT_GAP = 8.0f;
inline constexpr float BADGE_TEXT_END = 24.0f;
inline constexpr float BADGE_TEXT_HEIGHT = BADGE_HEIGHT - 16.0f;

// The bar of what was found (the endless discovery share, a theme's "n/m").
inline constexpr engine::Color FOUND_GREEN = engine::Color::Hex(0x0C9E1A);

}  // namespace Varnel::ModeScreenLook
