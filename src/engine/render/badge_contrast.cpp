/*
 * Measures how much of a badge stands out from a disc colour and picks the better of two discs.
 * Colours become linear light, then luminance, then a contrast ratio.
 */
#include "engine/render/badge_contrast.h"

#include <algorithm>
#include <cmath>

#include "engine/render/surface_pixels.h"

namespace engine {
namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Pixel p) {
    return 0.2126f * Linear(p.r) + 0.7152f * Linear(p.g) + 0.0722f * Linear(p.b);
}

float Contrast(float a, float b) {
    // The larger value goes on top, so argument order doesn't matter. White on black gives 1.05 /
    // 0.05 = 21.
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

Pixel ToPixel(Color color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f};
}

}  // namespace

float RelativeLuminance(Color color) {
    return Luminance(ToPixel(color));
}

float ContrastRatio(Color a, Color b) {
    return Contrast(RelativeLuminance(a), RelativeLuminance(b));
}

float LegibleBadgeShare(SDL_Surface* badge, Color disc) {
    SurfacePtr argb = badge ? ToArgb(badge) : nullptr;
    if (!argb) {
        return 0.0f;
    }
    const Pixel under = ToPixel(disc);
    const float discLuminance = Luminance(under);
    float ink = 0.0f;
    float legible = 0.0f;
    SDL_LockSurface(argb.get());
    for (int y = 0; y < argb->h; ++y) {
        const std::uint32_t* row = Row(argb.get(), y);
        for (int x = 0; x < argb->w; ++x) {
            const Pixel p = Unpack(row[x]);
            if (p.a <= 0.0f) {
                continue;
            }
            ink += p.a;
            // The pixel is blended over the disc first, since a translucent pixel is seen mixed
            // with it.
            if (Contrast(Luminance(Over(p, under)), discLuminance) >= BADGE_MIN_CONTRAST) {
                // Weighted by alpha: one opaque legible pixel and one half-transparent illegible
                // one give 1 / 1.5, about 0.67.
                legible += p.a;
            }
        }
    }
    SDL_UnlockSurface(argb.get());
    return ink > 0.0f ? legible / ink : 0.0f;
}

Color BadgeDiscFor(SDL_Surface* badge) {
    // An opaque white badge scores 0 on white and 1 on the dark disc (contrast about 13.5), so it
    // gets the dark one. A null badge scores 0 on both and gets the light one.
    return LegibleBadgeShare(badge, BADGE_DISC_DARK) > LegibleBadgeShare(badge, BADGE_DISC_LIGHT)
               ? BADGE_DISC_DARK
               : BADGE_DISC_LIGHT;
}

}  // namespace engine
