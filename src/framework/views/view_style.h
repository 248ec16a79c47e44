/*
 * Compile-time colours, text sizes and card measures, the sizes in canvas pixels, from which view
 * code derives its layout.
 */
#pragma once

#include "engine/core/color.h"

namespace Korvane {

// The look shared by every view: one palette, one type scale, one card shape.
namespace ViewStyle {

inline constexpr engine::Color PAPER = engine::Color::Hex(0xF6F4EF);
inline constexpr engine::Color CARD = engine::Color::Hex(0xFFFFFF);
inline constexpr engine::Color INK = engine::Color::Hex(0x2B2D42);
inline constexpr engine::Color INK_SOFT = engine::Color::Hex(0x6B6E80);
inline constexpr engine::Color ACCENT = engine::Color::Hex(0x4C6EF5);
inline constexpr engine::Color REWARD = engine::Color::Hex(0xF59F00);
inline constexpr engine::Color SUCCESS = engine::Color::Hex(0x2F9E44);
inline constexpr engine::Color LOSS = engine::Color::Hex(0xE03131);
inline constexpr engine::Color TRACK = engine::Color::Hex(0xE4E1DA);
// Behind popups: black at about 55%.
inline constexpr engine::Color BACKDROP = engine::Color::Hex(0x000000, 0.55f);

inline constexpr float TITLE_SIZE = 68.0f;
inline constexpr float BODY_SIZE = 42.0f;
inline constexpr float SMALL_SIZE = 32.0f;
// AddLabel stops shrinking text here, unless the label starts out smaller.
inline constexpr float MIN_TEXT_SIZE = 28.0f;

inline constexpr float CARD_RADIUS = 48.0f;
// Leaves 90 on each side of the 1080 wide reference canvas; inside the padding, 788 remains for
// content.
inline constexpr float CARD_WIDTH = 900.0f;
inline constexpr float CARD_PADDING = 56.0f;
inline constexpr float BUTTON_HEIGHT = 128.0f;
// Half of BUTTON_HEIGHT, so buttons of that height end in half circles; keep the two in step.
inline constexpr float BUTTON_RADIUS = 64.0f;
inline constexpr float OUTLINE_WIDTH = 5.0f;

}  // namespace ViewStyle
}  // namespace Korvane
