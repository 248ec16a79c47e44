#include "engine/render/emoji_composer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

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

std::uint32_t PixelAt(SDL_Surface* surface, int x, int y) {
    return static_cast<std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
}

TEST(EmojiComposer, TheBadgeSitsOnAWhiteDiscInTheLowerRightCorner) {
    Surface base(Filled(100, 100, 0xFFFF0000));
    Surface badge(Filled(40, 40, 0xFF0000FF));
    Surface out(ComposeEmojiSurface(base.s, badge.s, std::nullopt));
    ASSERT_NE(out.s, nullptr);
    EXPECT_EQ(out.s->w, 100);
    EXPECT_EQ(out.s->h, 100);
    EXPECT_EQ(PixelAt(out.s, 5, 5), 0xFFFF0000u);  // the base is untouched away from the badge
    const int centre = 100 - static_cast<int>(100 * EMOJI_BADGE_SHARE / 2);
    EXPECT_EQ(PixelAt(out.s, centre, centre), 0xFF0000FFu);
    // The disc's ring: white between the badge picture and the disc's edge.
    const int ring = 100 - static_cast<int>(100 * EMOJI_BADGE_SHARE * 0.95f);
    EXPECT_EQ(PixelAt(out.s, centre, ring), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(base.s, centre, centre), 0xFFFF0000u);  // the inputs stay as they were
}

TEST(EmojiComposer, ATintKeepsLightnessAndAlpha) {
    Surface grey(Filled(8, 8, 0x80808080));
    Surface out(ComposeEmojiSurface(grey.s, nullptr, Color{0x20, 0xA0, 0x40, 0xFF}));
    ASSERT_NE(out.s, nullptr);
    const std::uint32_t pixel = PixelAt(out.s, 3, 3);
    EXPECT_EQ(pixel >> 24, 0x80u);
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 0x20, 2);
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), 0xA0, 2);
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 0x40, 2);
}

TEST(EmojiComposer, NoBaseMakesNothing) {
    EXPECT_EQ(ComposeEmojiSurface(nullptr, nullptr, std::nullopt), nullptr);
}

}  // namespace
}  // namespace engine
