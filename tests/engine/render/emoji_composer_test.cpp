/*
 * Composes emoji pictures from plainly filled squares and samples single pixels of the result.
 * Since each input has one colour, a sampled pixel tells which layer is on top there: base, disc,
 * outline or badge. The sample points are worked out from the composer's own size constants, so
 * they move along when those change.
 */
#include "engine/render/emoji_composer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

// Owns one surface and frees it at the end of the scope, even when an ASSERT leaves the test
// early. Copying is deleted because two owners would free the same surface twice. A null surface
// is allowed, since SDL_FreeSurface ignores it.
struct Surface {
    SDL_Surface* s;
    explicit Surface(SDL_Surface* surface) : s(surface) {}
    ~Surface() { SDL_FreeSurface(s); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

SDL_Surface* Filled(int w, int h, std::uint32_t argb) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, argb);
    return surface;
}

// The pitch is a row's length in bytes, padding included, so a quarter of it is the step in 32-bit
// pixels. There is no bounds check: x and y must lie inside the surface.
std::uint32_t PixelAt(SDL_Surface* surface, int x, int y) {
    return static_cast<std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
}

TEST(EmojiComposer, TheBadgeSitsOnADiscThatContrastsWithItAndHasAnOutline) {
    const struct {
        const char* name;
        std::uint32_t badge;
        std::uint32_t disc;
        std::uint32_t outline;
    } cases[] = {
        {"a dark badge on white, ink outline", 0xFF0000FF, 0xFFFFFFFF, 0xFF2B2D42},
        {"a pale badge on ink, white outline", 0xFFF4F4F4, 0xFF2B2D42, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        Surface base(Filled(100, 100, 0xFFFF0000));
        Surface badge(Filled(40, 40, c.badge));
        Surface out(ComposeEmojiSurface(base.s, badge.s, std::nullopt));
        ASSERT_NE(out.s, nullptr) << c.name;
        EXPECT_EQ(out.s->w, 100);
        EXPECT_EQ(out.s->h, 100);
        EXPECT_EQ(PixelAt(out.s, 5, 5), 0xFFFF0000u) << c.name;  // the base away from the badge
        // The disc touches the right and bottom edges, so its centre lies one radius in from both.
        const float radius = 100 * EMOJI_BADGE_SHARE / 2;
        const int centre = static_cast<int>(100 - radius);
        EXPECT_EQ(PixelAt(out.s, centre, centre), c.badge) << c.name;
        // Between the badge picture and the outline the disc shows, then the outline.
        const float badgeEdge = radius * EMOJI_BADGE_FILL;
        // The outline lies inside the disc's rim, its thickness being EMOJI_BADGE_OUTLINE times
        // the disc's diameter.
        const float outlineStart = radius - 100 * EMOJI_BADGE_SHARE * EMOJI_BADGE_OUTLINE;
        const int discAt = centre - static_cast<int>((badgeEdge + outlineStart) / 2) - 1;
        EXPECT_EQ(PixelAt(out.s, centre, discAt), c.disc) << c.name;
        // Halfway through the outline, straight up from the centre, which keeps the sample clear
        // of blended edges.
        const int outlineAt = centre - static_cast<int>((outlineStart + radius) / 2);
        EXPECT_EQ(PixelAt(out.s, centre, outlineAt), c.outline) << c.name;
        EXPECT_EQ(PixelAt(base.s, centre, centre), 0xFFFF0000u);  // the inputs stay as they were
    }
}

TEST(EmojiComposer, ALargeBadgeTakesMoreOfThePicture) {
    Surface base(Filled(100, 100, 0xFFFF0000));
    Surface badge(Filled(40, 40, 0xFF0000FF));
    Surface normal(ComposeEmojiSurface(base.s, badge.s, std::nullopt));
    Surface large(ComposeEmojiSurface(base.s, badge.s, std::nullopt, BadgeStyle{true}));
    // A point inside the large badge but outside the normal disc.
    const int at = static_cast<int>(100 - 100 * EMOJI_LARGE_BADGE_SHARE / 2 -
                                    BadgePictureSize(100, BadgeStyle{true}) / 2 + 2);
    // `at` lies 2 pixels below the top edge of the large badge's picture. At the same spot the
    // normal composition must still show the red base.
    EXPECT_EQ(PixelAt(large.s, 100 - 35, at), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(normal.s, 100 - 35, at), 0xFFFF0000u);
    EXPECT_GT(BadgePictureSize(60, BadgeStyle{true}), BadgePictureSize(60, BadgeStyle{}));
}

TEST(EmojiComposer, ATintKeepsLightnessAndAlpha) {
    Surface grey(Filled(8, 8, 0x80808080));
    // A null badge is allowed: the base is then only tinted.
    Surface out(ComposeEmojiSurface(grey.s, nullptr, Color{0x20, 0xA0, 0x40, 0xFF}));
    ASSERT_NE(out.s, nullptr);
    const std::uint32_t pixel = PixelAt(out.s, 3, 3);
    EXPECT_EQ(pixel >> 24, 0x80u);
    // A mid-grey comes out as the tint itself; the margin of 2 leaves room for rounding.
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 0x20, 2);
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), 0xA0, 2);
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 0x40, 2);
}

TEST(EmojiComposer, NoBaseMakesNothing) {
    EXPECT_EQ(ComposeEmojiSurface(nullptr, nullptr, std::nullopt), nullptr);
}

}  // namespace
}  // namespace engine
