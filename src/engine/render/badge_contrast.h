#pragma once

#include <SDL2/SDL_surface.h>

#include "engine/core/color.h"

namespace engine {

// How well the badge of a composed picture reads against the disc it sits on. A badge
// pixel counts as legible when, seen over the disc, it stands at least
// BADGE_MIN_CONTRAST from the disc: 3:1 is the contrast the Web Content Accessibility
// Guidelines ask of graphics that carry meaning (WCAG 2.1, success criterion 1.4.11).
inline constexpr float BADGE_MIN_CONTRAST = 3.0f;
// The two discs a badge may sit on: white, or the game's ink for pale badges.
inline constexpr Color BADGE_DISC_LIGHT{255, 255, 255, 255};
inline constexpr Color BADGE_DISC_DARK{0x2B, 0x2D, 0x42, 255};

// Relative luminance (0..1) and contrast ratio (1..21), as WCAG defines them.
float RelativeLuminance(Color color);
float ContrastRatio(Color a, Color b);

// The share (0..1) of the badge's ink, weighted by alpha, that is legible on `disc`; 0 for
// a badge with no ink.
float LegibleBadgeShare(SDL_Surface* badge, Color disc);

// The disc of the two on which more of the badge is legible (white when they tie).
Color BadgeDiscFor(SDL_Surface* badge);

}  // namespace engine
