// Draws the play field headless to <build>/gallery/playfield/ for people to look at: a few
// linked pieces, the dots, a piece being dragged onto another, a sparkle and a failed drop.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/headless_target.h"
#include "engine/ui/text_metrics.h"
#include "game/playfield/element_object.h"
#include "playfield_fixture.h"

namespace Varnel {
namespace {

using testing::PlayfieldFixture;

class PlayfieldGallery : public PlayfieldFixture {
  protected:
    static std::filesystem::path Folder() {
        return std::filesystem::path(ELEMIX_BINARY_DIR) / "gallery" / "playfield";
    }
};

TEST_F(PlayfieldGallery, LinkedPiecesAndDots) {
    engine::testing::HeadlessTarget target;
    ASSERT_NE(target.device, nullptr);
    engine::TextMetrics::Use(&target.text);  // measure with the renderer that draws
    rt.SetRenderList(&target.list);

    // Two clusters of linked pieces (within 1.9 of each other) and a few loners.
    const std::pair<const char*, engine::Vec2> layout[] = {
        {"B", {-4.0f, 6.5f}}, {"C", {-3.0f, 5.1f}}, {"D", {-4.2f, 3.8f}}, {"E", {0.8f, 3.6f}},
        {"B", {-4.2f, 1.4f}}, {"C", {-2.8f, 0.3f}}, {"D", {1.4f, 0.9f}},  {"E", {-1.6f, -0.8f}}};
    std::vector<ElementObject*> pieces;
    for (const auto& [id, at] : layout) {
        pieces.push_back(Spawn(id, at));
    }
    ElementObject* longName = Spawn(pairs.result, {-3.4f, -3.2f});
    Seconds(2.0);
    longName->PlaySparkleVFX();
    pieces[6]->PlayCannotMergeVFX();
    pieces[6]->PlayShakeEffect();
    // A piece lifted under the finger, over a drop target.
    ElementObject* dragged = controller->SpawnAndDragElement("C", {2.0f, 6.0f});
    MoveTo(Grip(pieces[3]) + engine::Vec2{0.4f, 0.35f});
    Seconds(0.25);

    target.list.Clear();
    Frame();
    // The element panel's place, as the endless screen will dock it.
    target.list.Add({.layer = engine::SortingLayer::UIMenu,
                     .shape = engine::RoundedRectCommand{
                         .center = {PANEL.x + PANEL.w * 0.5f, PANEL.y + PANEL.h * 0.5f + 24.0f},
                         .size = {PANEL.w - 32.0f, PANEL.h},
                         .cornerRadius = 48.0f,
                         .shadow = engine::Shadow{}}});
    target.painter.SetCamera(Utilities::MainCamera());
    ASSERT_TRUE(engine::Paths::EnsureDir(Folder()));
    target.DrawFrame();
    EXPECT_TRUE(target.device->SavePng(Folder() / "linked_pieces.png"));
    EXPECT_TRUE(dragged->IsDragging());
    EXPECT_TRUE(pieces[3]->IsTargetIngredient());
    rt.SetRenderList(nullptr);
    engine::TextMetrics::Use(nullptr);
}

}  // namespace
}  // namespace Varnel
