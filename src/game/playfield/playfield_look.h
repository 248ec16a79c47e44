#pragma once

#include "engine/core/color.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/sorting_layer.h"

// How the play field looks. Sizes are authored in pixels of the reference canvas and drawn
// in world units, so they hold their proportions whatever the screen.
namespace Varnel::PlayfieldLook {

// Reference-canvas pixels per world unit at the base camera size (1920 / 20 = 96).
inline constexpr float PIXELS_PER_UNIT =
    engine::REFERENCE_CANVAS.y / (2.0f * engine::Camera2D::BASE_ORTHOGRAPHIC_SIZE);

constexpr float Units(float pixels) {
    return pixels / PIXELS_PER_UNIT;
}

inline constexpr engine::Color INK = engine::Color::Hex(0x2B2D42);
inline constexpr engine::Color ACCENT = engine::Color::Hex(0x4C6EF5);
inline constexpr engine::Color REWARD = engine::Color::Hex(0xF59F00);
inline constexpr engine::Color SUCCESS = engine::Color::Hex(0x2F9E44);
inline constexpr engine::Color LOSS = engine::Color::Hex(0xE03131);

// Pieces: a white pill, emoji on the left, the name on the right.
inline constexpr float PIECE_HEIGHT_PX = 110.0f;
inline constexpr float ICON_SIZE_PX = 50.0f;  // the emoji text's size
inline constexpr float NAME_SIZE_PX = 34.0f;
inline constexpr float PAD_LEFT_PX = 26.0f;   // pill edge to emoji
inline constexpr float ICON_GAP_PX = 14.0f;   // emoji to name (a wide emoji fills its box)
inline constexpr float PAD_RIGHT_PX = 36.0f;  // name to pill edge
inline constexpr engine::Color PIECE_FACE = engine::Color::Hex(0xFFFFFF);
inline constexpr engine::Color PIECE_FACE_LIFTED = engine::Color::Hex(0xEEF2FF);
inline constexpr engine::Color PIECE_FLASH = engine::Color::Hex(0xFFE3E3);
// In the colour-blind friendly look the red flash also shows a cross on the pill's corner.
inline constexpr float CANNOT_MERGE_CROSS_PX = 56.0f;
// A piece that would hide another or sit under the screen's controls eases to the nearest
// clear spot within this reach; a tapped-in piece draws this many random spots first.
inline constexpr float CLEAR_MOVE_REACH_PX = 1200.0f;
inline constexpr float CLEAR_MOVE_SECONDS = 0.25f;
inline constexpr int CLEAR_SPOT_DRAWS = 32;
// A held piece crosses the menus (the element panel, the top bar) and is drawn over them,
// so the player sees what they carry; popups still cover it.
inline constexpr engine::SortingLayer HELD_PIECE_LAYER = engine::SortingLayer::UIMenu;
inline constexpr int HELD_PIECE_ORDER = 1 << 20;

// The "tried" tag over a piece the held one already failed with: a small dark pill
// resting on the target's top edge.
inline constexpr float TRIED_TAG_HEIGHT_PX = 46.0f;
inline constexpr float TRIED_TAG_PAD_PX = 18.0f;
inline constexpr float TRIED_TAG_TEXT_PX = 28.0f;
inline constexpr engine::Color TRIED_TAG_FACE = engine::Color::Hex(0x2B2D42, 0.88f);

// Links and dots.
inline constexpr float LINE_FULL_THICKNESS_PX = 3.5f;  // at distance 0
inline constexpr engine::Color LINE_COLOR = engine::Color::Hex(0x44475A, 0.9f);
inline constexpr float DOT_MIN_DIAMETER_PX = 8.0f;
inline constexpr float DOT_MAX_DIAMETER_PX = 12.0f;

}  // namespace Varnel::PlayfieldLook
