#pragma once

#include <cstdint>

namespace engine {

// An sRGB colour with 8-bit channels, the form textures and the renderer use.
// Alpha helpers take 0..1 factors.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    // 0xRRGGBB with an alpha in 0..1.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
                static_cast<std::uint8_t>((rgb >> 8) & 0xFF), static_cast<std::uint8_t>(rgb & 0xFF),
                ToByte(alpha)};
    }
    static constexpr std::uint8_t ToByte(float v) {
        return static_cast<std::uint8_t>(v <= 0.0f ? 0 : (v >= 1.0f ? 255 : v * 255.0f + 0.5f));
    }
    static constexpr Color Lerp(Color x, Color y, float t) {
        auto mix = [t](std::uint8_t p, std::uint8_t q) {
            const float v = p + (q - p) * t;
            return static_cast<std::uint8_t>(v <= 0.0f ? 0 : (v >= 255.0f ? 255 : v + 0.5f));
        };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }
    // The same colour with alpha replaced (0..1).
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, ToByte(alpha)}; }
    constexpr float Alpha() const { return a / 255.0f; }

    // The same colour with its alpha multiplied by `factor` (0..1), as fades need.
    Color WithAlphaScaled(float factor) const;
    // Component-wise product, the way a tint multiplies a picture.
    Color Modulated(Color tint) const;
};

}  // namespace engine
