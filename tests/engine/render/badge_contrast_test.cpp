/*
 * Tests how the disc behind a badge is chosen. Small two-tone surfaces with a known share of dark
 * columns are measured against the light and the dark disc, and the disc on which more of the ink
 * reads must win.
 */
#include "engine/render/badge_contrast.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

// A badge whose left `darkColumns` of 10 columns are `dark` and the rest `light`, with
// transparent rows above and below (which carry no ink).
SDL_Surface* TwoTone(std::uint32_t dark, std::uint32_t light, int darkColumns) {
    // The caller frees the surface. In this format a 0xAARRGGBB literal can be passed to
    // SDL_FillRect as it is.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 10, 12, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0x00000000);
    SDL_Rect left{0, 1, darkColumns, 10};
    SDL_Rect right{darkColumns, 1, 10 - darkColumns, 10};
    SDL_FillRect(surface, &left, dark);
    SDL_FillRect(surface, &right, light);
    return surface;
}

TEST(BadgeContrast, TheWcagRatios) {
    // WCAG adds 0.05 to both luminances, so white on black gives 1.05 / 0.05 = 21.
    EXPECT_NEAR(ContrastRatio(Color{0, 0, 0, 255}, Color{255, 255, 255, 255}), 21.0f, 0.01f);
    EXPECT_NEAR(ContrastRatio(Color{119, 119, 119, 255}, Color{255, 255, 255, 255}), 4.48f, 0.02f);
    EXPECT_FLOAT_EQ(ContrastRatio(BADGE_DISC_DARK, BADGE_DISC_DARK), 1.0f);
}

TEST(BadgeContrast, TheShareOfInkThatReadsOnEachDisc) {
    const struct {
        const char* name;
        std::uint32_t dark, light;
        int darkColumns;
        float onLight, onDark;
        Color chosen;
    } cases[] = {
        {"a pale badge vanishes on white", 0xFFF0F0F0, 0xFFF0F0F0, 0, 0.0f, 1.0f, BADGE_DISC_DARK},
        {"a dark badge reads on white", 0xFF202020, 0xFF202020, 10, 1.0f, 0.0f, BADGE_DISC_LIGHT},
        {"a two-tone badge reads half on either", 0xFF000000, 0xFFFFFFFF, 5, 0.5f, 0.5f,
         BADGE_DISC_LIGHT},
        {"mostly pale", 0xFF000000, 0xFFFFFFFF, 3, 0.3f, 0.7f, BADGE_DISC_DARK},
    };
    // With 3 of 10 columns black, 0.3 of the ink reads on the light disc and 0.7 on the dark one,
    // so dark is chosen. At 0.5 each the light disc wins the tie.
    for (const auto& c : cases) {
        SDL_Surface* badge = TwoTone(c.dark, c.light, c.darkColumns);
        EXPECT_NEAR(LegibleBadgeShare(badge, BADGE_DISC_LIGHT), c.onLight, 0.001f) << c.name;
        EXPECT_NEAR(LegibleBadgeShare(badge, BADGE_DISC_DARK), c.onDark, 0.001f) << c.name;
        EXPECT_EQ(BadgeDiscFor(badge), c.chosen) << c.name;
        SDL_FreeSurface(badge);
    }
    EXPECT_EQ(LegibleBadgeShare(nullptr, BADGE_DISC_LIGHT), 0.0f);
}

}  // namespace
}  // namespace engine
