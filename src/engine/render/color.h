#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    // The same colour with its alpha multiplied by `factor` (0..1), as fades need.
    Color WithAlphaScaled(float factor) const;
    // Component-wise product, the way a tint multiplies a picture.
    Color Modulated(Color tint) const;
};

namespace colors {
inline constexpr Color White{255, 255, 255, 255};
inline constexpr Color Black{0, 0, 0, 255};
inline constexpr Color Transparent{0, 0, 0, 0};
}  // namespace colors

// "#RRGGBB" or "#RRGGBBAA" (the '#' is required, hex digits in either case).
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
