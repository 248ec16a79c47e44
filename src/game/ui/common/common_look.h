#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_command.h"

// Sizes and places of the views every screen shares: the loading screen and the toast, on
// the reference canvas (1080 wide).
namespace Varnel::CommonLook {

// The four starting elements' pictures in the emoji sheet (Water, Fire, Earth, Air), as
// the catalogue draws them: the loading and home screens show them before (and without)
// the catalogue.
inline constexpr int STARTING_ELEMENT_PICTURES[] = {2815, 2814, 2599, 2802};

// --- loading screen: the four starting elements over the title, the bar and the caption ---
inline constexpr engine::Vec2 LOADING_GROUP_SIZE{960.0f, 1000.0f};
inline constexpr float LOADING_ROW_HEIGHT = 200.0f;
inline constexpr float LOADING_ELEMENT_SPACING = 200.0f;
inline constexpr float LOADING_ELEMENT_SIZE = 150.0f;
inline constexpr float LOADING_TITLE_SIZE = 136.0f;
inline constexpr float LOADING_TITLE_TOP = 250.0f;
inline constexpr float LOADING_TITLE_HEIGHT = 180.0f;
inline constexpr float LOADING_BAR_TOP = 540.0f;
inline constexpr engine::Vec2 LOADING_BAR_SIZE{720.0f, 40.0f};
inline constexpr float LOADING_CAPTION_TOP = 630.0f;
inline constexpr float LOADING_CAPTION_HEIGHT = 140.0f;

// --- toast: a dark pill above the bottom edge ----------------------------------------------
inline constexpr float TOAST_BOTTOM = 340.0f;
inline constexpr engine::Vec2 TOAST_SIZE{880.0f, 132.0f};
inline constexpr float TOAST_ALPHA = 0.92f;
inline constexpr engine::Shadow TOAST_SHADOW{
    .color = {0, 0, 0, 50}, .offset = {0.0f, 10.0f}, .blur = 30.0f};
inline constexpr float TOAST_TEXT_INSET = 48.0f;
// The held toast sits just above the passing one, so both can show.
inline constexpr float HELD_TOAST_BOTTOM = TOAST_BOTTOM + TOAST_SIZE.y + 24.0f;

}  // namespace Varnel::CommonLook
