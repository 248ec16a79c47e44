/*
 * Checks how pictures are packed onto atlas pages, refused, and replaced once the byte budget is
 * used up. The atlas is built with 256-pixel pages and a budget of one or two of them, so a few
 * plain surfaces are enough to fill it. Pages also carry a white block, which takes up room and
 * has to survive reuse.
 */
#include "engine/render/texture_atlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/render_device.h"

namespace engine {
namespace {

constexpr int PAGE = 256;
// 256 * 256 pixels at 4 bytes are 262144 bytes, the budget that allows a single page.
constexpr std::size_t ONE_PAGE = PAGE * PAGE * 4;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

OwnedSurface Picture(int w, int h) {
    OwnedSurface surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr, 0xFF336699u);
    return surface;
}

// Grows a to the right and downwards only, so a gap missing on its left or top goes unseen; the
// caller tests both orders.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    // The gap counts: pictures closer than it would bleed into each other when scaled.
    SDL_Rect grown{a.x, a.y, a.w + TextureAtlas::GAP, a.h + TextureAtlas::GAP};
    return SDL_HasIntersection(&grown, &b) == SDL_TRUE;
}

class TextureAtlasTest : public ::testing::Test {
  protected:
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateHeadless(64, 64);
};

TEST_F(TextureAtlasTest, PacksPicturesApartOnAPageAroundItsWhiteBlock) {
    TextureAtlas atlas(device->Renderer(), ONE_PAGE, PAGE);
    const AtlasImage* white = atlas.WhiteBlock();
    ASSERT_NE(white, nullptr);
    std::vector<SDL_Rect> placed = {white->rect};
    const std::vector<std::pair<int, int>> sizes = {{40, 20},  {13, 20}, {90, 31},  {7, 7},
                                                    {120, 20}, {60, 44}, {200, 18}, {33, 20}};
    for (auto [w, h] : sizes) {
        // The temporary surface is freed at the end of this statement, so the atlas has to be done
        // with its pixels when Add returns.
        std::optional<AtlasImage> image = atlas.Add(Picture(w, h).get());
        ASSERT_TRUE(image.has_value()) << w << "x" << h;
        EXPECT_EQ(image->page, 0);
        EXPECT_EQ(image->texture, white->texture);
        EXPECT_EQ(image->Width(), w);
        EXPECT_EQ(image->Height(), h);
        EXPECT_LE(image->rect.x + w, PAGE);
        EXPECT_LE(image->rect.y + h, PAGE);
        for (const SDL_Rect& other : placed) {
            EXPECT_FALSE(Overlap(other, image->rect) || Overlap(image->rect, other));
        }
        placed.push_back(image->rect);
    }
    EXPECT_EQ(atlas.PageCount(), 1);
    // Texture coordinates span exactly the picture.
    std::optional<AtlasImage> last = atlas.Add(Picture(16, 16).get());
    ASSERT_TRUE(last.has_value());
    SDL_FPoint far = last->Uv(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(far.x * PAGE, static_cast<float>(last->rect.x + 16));
    EXPECT_FLOAT_EQ(far.y * PAGE, static_cast<float>(last->rect.y + 16));
}

TEST_F(TextureAtlasTest, PicturesTooBigForAPageAreLeftToTheirOwnTexture) {
    TextureAtlas atlas(device->Renderer(), ONE_PAGE, PAGE);
    // One side as long as the page is enough for a refusal, even when the other is only 10.
    EXPECT_FALSE(atlas.Add(Picture(PAGE, 10).get()).has_value());
    EXPECT_FALSE(atlas.Add(Picture(10, PAGE).get()).has_value());
    EXPECT_FALSE(atlas.Add(nullptr).has_value());
    EXPECT_TRUE(atlas.Add(Picture(PAGE / 2, PAGE / 2).get()).has_value());
}

TEST_F(TextureAtlasTest, PastTheBudgetThePageUsedLongestAgoIsReusedAfterTheCallback) {
    TextureAtlas atlas(device->Renderer(), 2 * ONE_PAGE, PAGE);
    std::vector<int> reused;
    atlas.SetBeforePageReuse([&](int page) { reused.push_back(page); });
    auto fillPage = [&] {
        std::optional<AtlasImage> last;
        for (int i = 0; i < 3; ++i) {
            // Three strips of 246 by 256 / 3 - 4 = 81 fill a page: together they are 243 high, and
            // neither the 13 left over in height nor the 10 in width takes another.
            last = atlas.Add(Picture(PAGE - 10, PAGE / 3 - 4).get());
        }
        return last->page;
    };
    EXPECT_EQ(fillPage(), 0);
    EXPECT_EQ(fillPage(), 1);
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_TRUE(reused.empty());

    atlas.Touch(0);  // page 1 is now the one used longest ago
    std::optional<AtlasImage> next = atlas.Add(Picture(PAGE - 10, PAGE / 3 - 4).get());
    ASSERT_TRUE(next.has_value());
    // Exactly one callback, naming page 1: touching page 0 made it the more recent one although it
    // was filled first.
    EXPECT_EQ(reused, std::vector<int>{1});
    EXPECT_EQ(next->page, 1);
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_EQ(atlas.Bytes(), 2 * ONE_PAGE);
    // The reused page keeps its white block for shapes.
    std::optional<AtlasImage> white = atlas.WhiteBlockOf(next->texture);
    ASSERT_TRUE(white.has_value());
    EXPECT_FALSE(SDL_HasIntersection(&white->rect, &next->rect));
}

}  // namespace
}  // namespace engine
