#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include <string>

#include "headless_target.h"

namespace engine {
namespace {

using testing::HeadlessTarget;

// A small play field: labelled pieces (shadowed pill, emoji and name) stacked each over
// the last, links between them and a few dots, as the game submits them.
void SubmitField(RenderList& list) {
    list.Clear();
    const TextStyle style{.size = 30.0f};
    for (int i = 0; i < 12; ++i) {
        Vec2 center{90.0f + (i % 3) * 180.0f, 80.0f + (i / 3) * 110.0f};
        list.Add({.order = 1,
                  .shape = LineCommand{
                      center, center + Vec2{180.0f, 110.0f}, 3.0f, {0x33, 0x33, 0x33, 0xB0}}});
        list.Add({.order = 2 + 2 * i,
                  .shape = RoundedRectCommand{
                      .center = center, .size = {160.0f, 70.0f}, .shadow = Shadow{}}});
        list.Add(
            {.order = 3 + 2 * i,
             .shape = TextCommand{.markup = "<sprite index=" + std::to_string(10 + i) + "> Fire",
                                  .style = style,
                                  .position = center}});
        list.Add({.order = 0, .shape = DiscCommand{center + Vec2{60.0f, -45.0f}, 5.0f}});
    }
}

TEST(Painter, AFieldOfLabelledPiecesGoesOutInOneCallWhenShapesShareTheAtlas) {
    HeadlessTarget shared{540, 480, {540.0f, 480.0f}};
    HeadlessTarget separate{540, 480, {540.0f, 480.0f}};
    shared.painter.ShareAtlasWithShapes(true);
    separate.painter.ShareAtlasWithShapes(false);
    for (HeadlessTarget* target : {&shared, &separate}) {
        SubmitField(target->list);
        target->DrawFrame();
    }
    EXPECT_EQ(shared.device->LastFrameDrawCalls(), 1);
    // Without sharing, every switch between shapes and text is a call of its own.
    EXPECT_GT(separate.device->LastFrameDrawCalls(), 12);

    // Both ways draw the same picture: the white block is exactly white.
    int differing = 0;
    for (int y = 0; y < 480; y += 3) {
        for (int x = 0; x < 540; x += 3) {
            Color a = *shared.device->ReadPixel(x, y);
            Color b = *separate.device->ReadPixel(x, y);
            const int diff =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            differing += diff > 8 ? 1 : 0;
        }
    }
    EXPECT_LE(differing, 540 * 480 / 9 / 200) << "more than antialiasing differs";
}

TEST(Painter, ClipChangesAndOwnTexturesSplitTheBatchInDrawingOrder) {
    HeadlessTarget target{200, 200, {200.0f, 200.0f}};
    target.painter.ShareAtlasWithShapes(true);
    Texture own = Texture::WhitePixel(target.device->Renderer());
    target.list.Add({.order = 0, .shape = DiscCommand{{50, 50}, 20.0f}});
    target.list.Add(
        {.order = 1,
         .shape = SpriteCommand{
             .texture = &own, .position = {50, 50}, .size = {10, 10}, .tint = colors::Black}});
    target.list.Add({.order = 2, .shape = DiscCommand{{150, 150}, 20.0f}});
    target.list.Add({.order = 3,
                     .clip = Rect{0, 0, 100, 100},
                     .shape = DiscCommand{{100, 100}, 40.0f, {255, 0, 0, 255}}});
    target.DrawFrame({255, 255, 255, 255});
    EXPECT_EQ(target.device->LastFrameDrawCalls(), 4);
    // The picture with its own texture drew over the first disc, the clipped disc only
    // inside its clip.
    EXPECT_EQ(*target.device->ReadPixel(50, 50), (Color{0, 0, 0, 255}));
    EXPECT_EQ(target.device->ReadPixel(95, 95)->r, 255);
    EXPECT_EQ(target.device->ReadPixel(95, 95)->g, 0);
    EXPECT_EQ(*target.device->ReadPixel(105, 105), (Color{255, 255, 255, 255}));
}

}  // namespace
}  // namespace engine
