#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

namespace colors {
inline constexpr Color White{255, 255, 255, 255};
inline constexpr Color Black{0, 0, 0, 255};
inline constexpr Color Transparent{0, 0, 0, 0};
}  // namespace colors

// "#RRGGBB" or "#RRGGBBAA" (the '#' is required, hex digits in either case).
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
