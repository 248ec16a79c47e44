#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_command.h"

// The share card's layout on its 1080x1350 canvas: a colour band across the top, the
// element very large in a white disc over the band's edge, its name, its recipe as two
// tiles with a plus, the steps from the basics, then the day and the game's name.
namespace Varnel::ShareLook {

struct Band {
    engine::Color from;
    engine::Color to;
};

inline constexpr float BAND_HEIGHT = 520.0f;
inline constexpr float DISC_TOP = 150.0f;
inline constexpr float DISC_SIZE = 460.0f;
inline constexpr float PICTURE_SIZE = 300.0f;
inline constexpr float NAME_TOP = 650.0f;
inline constexpr float NAME_SIZE = 96.0f;
inline constexpr engine::Vec2 NAME_BOX{960.0f, 130.0f};
inline constexpr float RECIPE_TOP = 810.0f;
inline constexpr engine::Vec2 TILE_SIZE{340.0f, 240.0f};
inline constexpr float TILE_CENTRE_X = 230.0f;
inline constexpr float TILE_RADIUS = 40.0f;
inline constexpr float TILE_PAD = 18.0f;
inline constexpr float TILE_EMOJI_SIZE = 100.0f;
inline constexpr float TILE_NAME_SIZE = 40.0f;
// Up to two lines: long names wrap before they shrink.
inline constexpr float TILE_NAME_HEIGHT = 96.0f;
inline constexpr float PLUS_SIZE = 84.0f;
inline constexpr float STEPS_TOP = 1085.0f;
inline constexpr engine::Vec2 LINE_BOX{960.0f, 64.0f};
inline constexpr float DATE_SIZE = 36.0f;
inline constexpr float DATE_BOTTOM = 110.0f;
inline constexpr float GAME_SIZE = 56.0f;
inline constexpr float GAME_BOTTOM = 36.0f;
inline constexpr engine::Vec2 FOOT_BOX{960.0f, 70.0f};
inline constexpr engine::Shadow SOFT_SHADOW{
    .color = {0, 0, 0, 45}, .offset = {0.0f, 12.0f}, .blur = 36.0f};

// --- the daily card: the tries in the disc, the par under it ------------------------------
inline constexpr float DAILY_TITLE_TOP = 40.0f;
inline constexpr float DAILY_TITLE_SIZE = 64.0f;
inline constexpr float DAILY_TRIES_SIZE = 200.0f;
inline constexpr Band DAILY_BAND{engine::Color::Hex(0x4C6EF5), engine::Color::Hex(0x2F9E44)};

// Soft gradients, one per family of tiers (1-20, 21-40, ...), so neighbours in the
// catalogue share a colour.
inline constexpr std::array<Band, 6> TIER_BANDS{{
    {engine::Color::Hex(0x74C0FC), engine::Color::Hex(0x4C6EF5)},
    {engine::Color::Hex(0x8CE99A), engine::Color::Hex(0x2F9E44)},
    {engine::Color::Hex(0xFFD43B), engine::Color::Hex(0xF59F00)},
    {engine::Color::Hex(0xFFA8A8), engine::Color::Hex(0xE03131)},
    {engine::Color::Hex(0xD0BFFF), engine::Color::Hex(0x7048E8)},
    {engine::Color::Hex(0x99E9F2), engine::Color::Hex(0x1098AD)},
}};
constexpr Band BandFor(int tier) {
    const int family = tier <= 0 ? 0 : (tier - 1) / 20;
    return TIER_BANDS[static_cast<size_t>(family < 0 ? 0 : family % 6)];
}

}  // namespace Varnel::ShareLook
