// Pieces on the real catalogue: their label, the drop target while dragging, their links
// and their effects.

#include "game/playfield/element_object.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/render_list.h"
#include "framework/comfort/comfort_settings.h"
#include "game/playfield/dot_object.h"
#include "game/playfield/element_sorting_order_controller.h"
#include "game/playfield/line_object.h"
#include "game/playfield/particle_effect.h"
#include "game/playfield/sorting_group.h"
#include "playfield_fixture.h"

namespace Varnel {
namespace {

using testing::PlayfieldFixture;

// Plays pieces through simulated touches and frames, then checks their label, drag target, links,
// highlight order and effects. Press, MoveTo and Release carry a drag, while Frame and Seconds let
// link searches, tweens and effects advance. A deleted piece goes back to a pool and may return as
// the same object under another id, so several checks are about state that a spawn has to reset.
// The highlight order is shared by the pieces of a field, so its tests measure against a count
// taken beforehand.
class ElementObjectTest : public PlayfieldFixture {
  protected:
    // The catalogue's element with the longest name.
    std::string LongestNamed() const {
        std::string best;
        size_t length = 0;
        for (const auto& [id, info] : config->ElementConfig().ElementData().elementDic) {
            // The strict comparison keeps the first of several equally long names. The id is
            // returned, since that is what Spawn takes.
            if (info.name.size() > length) {
                best = id, length = info.name.size();
            }
        }
        return best;
    }
};

TEST_F(ElementObjectTest, LabelIsAPillAsTallAsAPieceAndAsWideAsItsText) {
    ElementObject* shortName = Spawn("B", {-3.0f, 5.0f});
    ElementObject* longName = Spawn(LongestNamed(), {-3.0f, 0.0f});
    // 110 px of the reference canvas.
    EXPECT_NEAR(shortName->LabelSize().y, 110.0f / 96.0f, 1e-4f);
    EXPECT_GT(longName->LabelSize().x, shortName->LabelSize().x + 1.0f);
    // Even a one-letter name gets a pill at least as wide as it is tall.
    EXPECT_GE(shortName->LabelSize().x, shortName->LabelSize().y);
    // The collider is the pill, and the finger holds its middle.
    const Bounds box = longName->Collider()->bounds();
    // Extents are half sizes, hence the doubling.
    EXPECT_NEAR(box.extents.x * 2.0f, longName->LabelSize().x, 1e-4f);
    // The pill's middle is MiddleX away from the transform, so the position alone must not be
    // taken as the centre.
    EXPECT_NEAR(box.center.x, longName->transform().Position().x + longName->MiddleX(), 1e-4f);
    // Reused for another element, a piece fits the new text.
    controller->DeleteElement(longName);
    ElementObject* reused = Spawn("B", {-3.0f, 0.0f});
    // Without the same object coming back, the width check below would say nothing about reuse.
    ASSERT_EQ(reused, longName);
    EXPECT_FLOAT_EQ(reused->LabelSize().x, shortName->LabelSize().x);
}

TEST_F(ElementObjectTest, DraggingAcrossPiecesMovesTheTargetAndLeavingClearsIt) {
    ElementObject* dragged = Spawn(pairs.failFirst, {-4.0f, 6.0f});
    ElementObject* first = Spawn("C", {-2.0f, 2.0f});
    ElementObject* second = Spawn("D", {-2.0f, -2.0f});
    Press(Grip(dragged));
    // Layer and state change on the press itself, before the finger has moved.
    EXPECT_EQ(dragged->GetSortingGroup()->sortingLayer, engine::SortingLayer::Dragging);
    EXPECT_EQ(dragged->SpriteState(), ElementObject::EDragState::Dragging);

    MoveTo(Grip(first));
    EXPECT_EQ(dragged->TargetElement(), first);
    EXPECT_TRUE(first->IsTargetIngredient());
    // Long enough for the target's growth to 1.1 to finish.
    Seconds(0.2);
    EXPECT_NEAR(first->transform().LocalScale().x, 1.1f, 1e-4f);

    // Goes straight from one piece to the next with no empty field between, so the old target has
    // to be cleared in the same step that sets the new one.
    MoveTo(Grip(second));
    EXPECT_EQ(dragged->TargetElement(), second);
    EXPECT_FALSE(first->IsTargetIngredient());
    EXPECT_EQ(first->SpriteState(), ElementObject::EDragState::Normal);
    EXPECT_TRUE(second->IsTargetIngredient());
    Seconds(0.2);
    EXPECT_NEAR(first->transform().LocalScale().x, 1.0f, 1e-4f);

    // An empty spot: with no target under the finger the release merges nothing, and all three
    // pieces remain.
    MoveTo({3.0f, 6.0f});
    EXPECT_EQ(dragged->TargetElement(), nullptr);
    EXPECT_FALSE(second->IsTargetIngredient());
    Release({3.0f, 6.0f});
    EXPECT_EQ(dragged->GetSortingGroup()->sortingLayer, engine::SortingLayer::Default);
    EXPECT_EQ(PieceCount(), 3u);
}

TEST_F(ElementObjectTest, AHeldPieceDrawsOverTheMenusAndUnderThemOnceLetGo) {
    // Pulled out of the element panel or dragged across it, the piece must stay in sight.
    ElementObject* piece = Spawn("B", {-3.0f, 2.0f});
    engine::RenderList list;
    rt.SetRenderList(&list);
    // Collects the layers and empties the list, so each call reports only what was drawn since the
    // one before.
    const auto layersDrawn = [&] {
        std::set<engine::SortingLayer> layers;
        for (const engine::DrawCommand& command : list.Commands()) {
            layers.insert(command.layer);
        }
        list.Clear();
        return layers;
    };
    Press(Grip(piece));
    // Throws away whatever was drawn before the piece was held.
    list.Clear();
    Seconds(0.05);
    EXPECT_TRUE(layersDrawn().contains(engine::SortingLayer::UIMenu));
    Release({3.0f, 2.0f});
    Seconds(0.05);
    const std::set<engine::SortingLayer> after = layersDrawn();
    // Nothing else here draws on the menu layer, which also shows that the earlier hit came from
    // the held piece.
    EXPECT_FALSE(after.contains(engine::SortingLayer::UIMenu));
    EXPECT_TRUE(after.contains(engine::SortingLayer::Default));
    // The list is local to this test, so the runtime must drop its pointer before the list is
    // destroyed.
    rt.SetRenderList(nullptr);
}

TEST_F(ElementObjectTest, PiecesWithinReachLinkOnceFromBothSides) {
    ElementObject* a = Spawn("B", {0.0f, 0.0f});
    ElementObject* b = Spawn("C", {0.0f, 1.5f});
    ElementObject* far = Spawn("D", {0.0f, 5.0f});
    Frame();
    // A second frame gives both pieces another chance to add a duplicate line; the counts must
    // stay at 1.
    Frame();
    EXPECT_EQ(a->LineCount(ELineType::ElementToElement), 1);
    EXPECT_EQ(b->LineCount(ELineType::ElementToElement), 1);
    EXPECT_TRUE(a->IsConnectedTo(b));
    EXPECT_TRUE(b->IsConnectedTo(a));
    // This piece is 3.5 from its nearest neighbour.
    EXPECT_EQ(far->LineCount(ELineType::ElementToElement), 0);
}

TEST_F(ElementObjectTest, LineCapsHoldForPiecesAndDots) {
    // A piece with 50 piece lines makes no new link.
    std::vector<ElementObject*> crowd;
    ElementObject* hub = Spawn("B", {0.0f, 0.0f});
    // A grid of ten per row in steps of 0.01 puts all of them practically on top of the hub, and
    // 52 is more than the cap allows.
    for (int i = 0; i < 52; ++i) {
        crowd.push_back(Spawn("C", {0.01f * (i % 10), 0.01f * (i / 10)}));
    }
    Frame();
    Frame();
    EXPECT_EQ(hub->LineCount(ELineType::ElementToElement),
              ElementObject::MAX_LINE_ELEMENT_TO_ELEMENT);
    for (const ElementObject* piece : crowd) {
        EXPECT_LE(piece->LineCount(ELineType::ElementToElement),
                  ElementObject::MAX_LINE_ELEMENT_TO_ELEMENT)
            << "a partner's cap holds too";
    }
    // Only the hub looks for partners: the newcomer's own search is switched off.
    Spawn("D", {0.0f, 0.2f})->SetEnabled(false);
    // The hub is already full, so a newcomer within reach must leave this number unchanged.
    const int before = hub->LineCount(ELineType::ElementToElement);
    Frame();
    EXPECT_EQ(hub->LineCount(ELineType::ElementToElement), before);

    // With a new line, dot lines stay below 6 minus the piece lines.
    struct Case {
        int elementLines, dotLines;
        bool accepts;
    };
    // The new dot line is counted in: with 4 piece lines, one dot line is below 6 - 4 = 2, but a
    // second is not. With 5 piece lines the limit is 1, so not even the first fits. With no piece
    // lines the fifth passes and the sixth is refused.
    for (const Case c : {Case{4, 0, true}, Case{4, 1, false}, Case{5, 0, false}, Case{0, 4, true},
                         Case{0, 5, false}}) {
        SCOPED_TRACE(std::to_string(c.elementLines) + " " + std::to_string(c.dotLines));
        // Far from the crowd, and no frame runs inside the loop, so the piece has only the lines
        // connected by hand below.
        ElementObject* piece = Spawn("E", {4.0f, 8.0f});
        std::vector<LineObject*> fakes;
        auto* linePool = pools->GetPool(PlayfieldTemplates::LineTemplate());
        for (int i = 0; i < c.elementLines + c.dotLines; ++i) {
            auto* line = static_cast<LineObject*>(linePool->GetPooledObject());
            if (i < c.elementLines) {
                // Init gives the line its two ends, and ConnectLine then enters it in the piece's
                // own count; the cap check needs the second step.
                line->Init(piece, crowd[static_cast<size_t>(i)]);
                piece->ConnectLine(line, crowd[static_cast<size_t>(i)]);
            } else {
                line->Init(DotAnimationController::I()->SpawnDot(false), piece);
                piece->ConnectLine(line);
            }
            fakes.push_back(line);
        }
        EXPECT_EQ(piece->CanConnectLine(ELineType::DotToElement, piece), c.accepts);
        // Empties the piece before it is deleted, so the next case starts from zero even if the
        // pool hands back the same object.
        piece->DisconnectAllLine();
        controller->DeleteElement(piece);
    }
}

TEST_F(ElementObjectTest, ShrinkAwayReachesNothingBeforeThePieceGoesBack) {
    ElementObject* piece = Spawn("B", {0.0f, 0.0f});
    Seconds(0.1);
    piece->ReturnToPoolAnim();
    // The order changes at once, before the first frame of the shrink.
    EXPECT_EQ(piece->GetSortingGroup()->sortingOrder, ElementObject::SHRINKING_SORTING_ORDER);
    Seconds(0.1);
    EXPECT_TRUE(piece->gameObject()->activeSelf());
    EXPECT_GT(piece->transform().LocalScale().x, 0.0f);
    EXPECT_LT(piece->transform().LocalScale().x, 1.0f);
    // 0.25 seconds since the start in total: the shrink is over and the piece is inactive. At 0.1
    // seconds it was still active and only partly shrunk.
    Seconds(0.15);
    EXPECT_FALSE(piece->gameObject()->activeSelf());
    // The scale is left at 0 in the pool, so the next spawn has to restore it or the piece would
    // be invisible.
    EXPECT_FLOAT_EQ(piece->transform().LocalScale().x, 0.0f);
    // Back from the pool it is whole again.
    EXPECT_EQ(Spawn("C", {0.0f, 0.0f}), piece);
    EXPECT_FLOAT_EQ(piece->transform().LocalScale().x, 1.0f);
}

TEST_F(ElementObjectTest, HighlightsStackOnTopAndTheEarlierOneEndsWhenTheNextBegins) {
    ElementSortingOrderController& order = controller->HighlightOrder();
    // Starts with no last piece, so the first highlight has none to end.
    order.SetLastHighlightObject(nullptr);
    // Later orders are relative to this count, because the test does not assume it is zero.
    const int running = order.CurHighlightObject();
    ElementObject* first = Spawn("B", {-2.0f, 4.0f});
    ElementObject* second = Spawn("C", {-2.0f, 0.0f});

    first->HighlightElement({});
    Frame();
    Frame();
    EXPECT_EQ(order.LastHighlightObject(), first);
    EXPECT_TRUE(first->FXSparkle()->activeSelf());
    EXPECT_EQ(first->GetSortingGroup()->sortingOrder,
              ElementObject::HIGHLIGHT_SORTING_ORDER + running + 1);

    second->HighlightElement({});
    Frame();
    Frame();
    EXPECT_EQ(order.LastHighlightObject(), second);
    // Beginning the second highlight sends the first piece back to the normal order, while the
    // count still rises to running + 2: a highlight is only taken off it when its sparkle ends.
    EXPECT_EQ(first->GetSortingGroup()->sortingOrder, ElementObject::NORMAL_SORTING_ORDER);
    EXPECT_EQ(second->GetSortingGroup()->sortingOrder,
              ElementObject::HIGHLIGHT_SORTING_ORDER + running + 2);

    // When the sparkles stop the count comes down; the last piece keeps its place on top.
    Seconds(3.0);
    EXPECT_FALSE(second->FXSparkle()->activeSelf());
    // The count has fallen by two, yet the second piece keeps the order it was given at the start;
    // it is not worked out again from the count.
    EXPECT_EQ(order.CurHighlightObject(), running);
    EXPECT_EQ(second->GetSortingGroup()->sortingOrder,
              ElementObject::HIGHLIGHT_SORTING_ORDER + running + 2);
    // Touching it ends the highlight.
    Tap(second);
    EXPECT_EQ(order.LastHighlightObject(), nullptr);
    EXPECT_EQ(second->GetSortingGroup()->sortingOrder, ElementObject::NORMAL_SORTING_ORDER);
}

// Reduced motion: the effects emit no particles and the shake moves nothing, yet each
// lasts as long as before and what waits for its end still happens.
TEST_F(ElementObjectTest, WithReducedMotionEffectsBurstNothingButEndOnTimeWithTheirCallbacks) {
    // Counts living particles, which tells an effect that is active but empty from one that really
    // bursts.
    auto particles = [](const engine::GameObject* fx) {
        return fx->GetComponent<ParticleEffect>()->Burst().AliveCount();
    };
    // The case with motion comes first and proves that the counter does see particles, so the
    // zeros below mean something.
    ElementObject* moving = Spawn("B", {-2.0f, 4.0f});
    moving->PlayCannotMergeVFX();
    Frame();
    ASSERT_GT(particles(moving->FXCannotMerge()), 0) << "with motion the puff bursts";

    Korvane::ComfortSettings comfort;
    comfort.SetReducedMotion(true);
    // Holds until the end of the test, so the highlight part at the bottom runs with reduced
    // motion too.
    const Korvane::ScopedComfortSettings scope(comfort);
    ElementObject* still = Spawn("C", {-2.0f, 0.0f});
    // Taken before the shake starts, as the place the piece must not leave.
    const engine::Vec3 at = still->transform().Position();
    still->PlayCannotMergeVFX();
    still->PlayShakeEffect();
    Frame();
    EXPECT_TRUE(still->FXCannotMerge()->activeSelf());
    EXPECT_EQ(particles(still->FXCannotMerge()), 0);
    EXPECT_TRUE(still->IsShaking());
    // Partway through the effects: the flash is still active, but the piece has not moved.
    Seconds(0.3);
    EXPECT_TRUE(still->FXCannotMerge()->activeSelf()) << "the flash keeps its time";
    EXPECT_FLOAT_EQ(still->transform().Position().x, at.x);
    EXPECT_FLOAT_EQ(still->transform().Position().y, at.y);
    // About 1.8 seconds in, both the flash and the shake must have ended by themselves.
    Seconds(1.5);
    EXPECT_FALSE(still->FXCannotMerge()->activeSelf());
    EXPECT_FALSE(still->IsShaking());

    // A highlight's sparkle still reports its end: the highlight count comes back down.
    ElementSortingOrderController& order = controller->HighlightOrder();
    order.SetLastHighlightObject(nullptr);
    // The sparkle emits nothing here, so the return to this number shows that its end is reported
    // by time and not by the last particle dying.
    const int running = order.CurHighlightObject();
    still->HighlightElement({});
    Frame();
    Frame();
    EXPECT_EQ(particles(still->FXSparkle()), 0);
    EXPECT_EQ(order.CurHighlightObject(), running + 1);
    Seconds(3.0);
    EXPECT_FALSE(still->FXSparkle()->activeSelf());
    EXPECT_EQ(order.CurHighlightObject(), running);
}

// The colour-blind friendly look: a failed merge shows a cross as well as the red flash.
TEST_F(ElementObjectTest, TheColourBlindLookAddsACrossToTheCannotMergeFlash) {
    engine::RenderList list;
    rt.SetRenderList(&list);
    auto crossesDrawn = [&](ElementObject* piece) {
        piece->PlayCannotMergeVFX();
        // Cleared just before a single frame, because a cross is drawn anew each frame and several
        // frames would add up to more than one.
        list.Clear();
        Frame();
        int crosses = 0;
        for (const engine::DrawCommand& command : list.Commands()) {
            const auto* text = std::get_if<engine::TextCommand>(&command.shape);
            // The list also holds other shapes, for which get_if gives null, so the pointer is
            // tested before the markup is read.
            crosses += text && text->markup == "✕" ? 1 : 0;
        }
        return crosses;
    };
    EXPECT_EQ(crossesDrawn(Spawn("B", {-2.0f, 4.0f})), 0);
    Seconds(2.0);  // that flash is over
    Korvane::ComfortSettings comfort;
    comfort.SetColourBlind(true);
    const Korvane::ScopedComfortSettings scope(comfort);
    EXPECT_EQ(crossesDrawn(Spawn("C", {-2.0f, 0.0f})), 1);
    // Detached before the local list goes out of scope.
    rt.SetRenderList(nullptr);
}

}  // namespace
}  // namespace Varnel
