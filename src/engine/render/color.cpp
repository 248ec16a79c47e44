/*
 * Scales and multiplies 8-bit colour channels with rounding to nearest, and turns hex text into a
 * colour, giving no value for text of any other shape.
 */
#include "engine/render/color.h"

#include <algorithm>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The clamp comes before the cast because converting an out-of-range float to an 8-bit integer is
// undefined. Adding 0.5 rounds: 200 at factor 2 gives 255, 61 at 0.5 gives 31.
std::uint8_t Scale(std::uint8_t value, float factor) {
    return static_cast<std::uint8_t>(std::clamp(value * factor + 0.5f, 0.0f, 255.0f));
}

}  // namespace

Color Color::WithAlphaScaled(float factor) const {
    return {r, g, b, Scale(a, factor)};
}

Color Color::Modulated(Color tint) const {
    auto mul = [](std::uint8_t x, std::uint8_t y) {
        // Adding 127 rounds to nearest, and a tint channel of 255 changes nothing: (200 * 255 +
        // 127) / 255 is 200.
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    };
    return {mul(r, tint.r), mul(g, tint.g), mul(b, tint.b), mul(a, tint.a)};
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) {
        return std::nullopt;
    }
    if (text[0] != '#') {
        return std::nullopt;
    }
    // Alpha starts opaque, since seven characters fill only the first three parts.
    std::uint8_t parts[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = HexDigit(text[i + 1]);
        int lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        parts[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace engine
