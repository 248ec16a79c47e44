/*
 * Drives the combine tutorial with simulated drags and frames and reads back where its hand is. In
 * the first phase the hand loops from the first tile to the centre; a piece dropped on the field
 * becomes the target, and the hand then loops from the second tile to that piece. Losing the
 * target leads back to the first phase, and a combination closes the popup and opens the library
 * tutorial. Timing matters throughout: a drop restarts the animation, so positions are read
 * relative to the last restart.
 */
#include "game/ui/tutorial/tutorial_combine_element_popup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/ui/popups/popup_fixture.h"
#include "game/ui/tutorial/tutorial_library_popup.h"

namespace Varnel {
namespace {

constexpr engine::Vec2 TILE_0{-3.0f, -7.0f};
constexpr engine::Vec2 TILE_1{-1.0f, -7.0f};
constexpr engine::Vec2 CENTRE{0.0f, 0.0f};
// World distance the hand may be off after a frame's rounding.
constexpr float NEAR = 0.15f;
// How far the hand can travel in the frame that restarted its animation.
constexpr float ONE_FRAME_ON = 0.7f;
// Sampled this long before a loop ends, the hand is next to the loop's end.
constexpr double BEFORE_LOOP_END = 0.15;

class CombineTutorialTest : public testing::PopupFixture {
  protected:
    // An ASSERT in the base SetUp returns only from that function, so the failure is checked here
    // before its members are used. Init follows Open because it hands the popup the three points
    // the hand moves between.
    void SetUp() override {
        PopupFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        user->SetTutorialIndex(1);
        tutorial =
            views->Open<TutorialCombineElementPopup>(TutorialCombineElementPopup::IDENTIFIER);
        ASSERT_NE(tutorial, nullptr);
        tutorial->Init(TILE_0, TILE_1, CENTRE);
    }

    engine::Vec2 Hand() const { return tutorial->HandWorldPosition(); }
    static engine::Vec2 PositionOf(const ElementObject* piece) {
        return piece->transform().Position().XY();
    }
    // A piece dropped on an empty spot of the field.
    ElementObject* DropOnField(const std::string& id, engine::Vec2 from, engine::Vec2 to) {
        // The piece is returned whatever the drop did to it, so tests that need it still on the
        // field assert that it is active.
        ElementObject* piece = Spawn(id, from);
        Frame();
        Drag(piece, to);
        return piece;
    }
    void DragOntoThePanel(const ElementObject* piece) {
        // A drop at this screen point lands on the panel, which takes the piece off the field. The
        // object is switched off, not destroyed, so its pointer can still be read afterwards.
        Drag(piece, Utilities::ScreenToWorld({540.0f, 1700.0f}));
    }

    TutorialCombineElementPopup* tutorial = nullptr;
};

::testing::AssertionResult Near(engine::Vec2 actual, engine::Vec2 expected, float within = NEAR) {
    // Each axis is checked on its own, so with 0.15 allowed an error of 0.14 on both axes still
    // passes.
    if (std::abs(actual.x - expected.x) <= within && std::abs(actual.y - expected.y) <= within) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near ("
                                         << expected.x << ", " << expected.y << ")";
}

TEST_F(CombineTutorialTest, FirstPhaseSlidesFromTheFirstTileToTheCentreFadesAndRepeats) {
    EXPECT_TRUE(Near(Hand(), TILE_0));
    EXPECT_FLOAT_EQ(tutorial->HandAlpha(), 1.0f);
    Seconds(TutorialCombineElementPopup::MOVE_SECONDS);
    EXPECT_TRUE(Near(Hand(), CENTRE));
    Seconds(TutorialCombineElementPopup::FADE_SECONDS / 2.0);
    EXPECT_LT(tutorial->HandAlpha(), 0.9f);
    EXPECT_GT(tutorial->HandAlpha(), 0.1f);
    // This ends 0.1 seconds into the second loop. The hand has already left the tile by then,
    // hence the wider tolerance of 0.5.
    Seconds(TutorialCombineElementPopup::FADE_SECONDS / 2.0 + 0.1);
    EXPECT_NEAR(Hand().x, TILE_0.x, 0.5f) << "a new loop starts from the first tile";
    EXPECT_FLOAT_EQ(tutorial->HandAlpha(), 1.0f);
}

TEST_F(CombineTutorialTest, ADroppedPieceLeadsToTheSecondPhaseAndItsDeletionBack) {
    ElementObject* first = DropOnField(pairs.first, {-2.0f, 2.0f}, {2.0f, 3.0f});
    ASSERT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(tutorial->TargetElement(), first);
    EXPECT_TRUE(Near(Hand(), TILE_1, ONE_FRAME_ON));
    Seconds(TutorialCombineElementPopup::MOVE_SECONDS - BEFORE_LOOP_END);
    EXPECT_TRUE(Near(Hand(), PositionOf(first)));

    DragOntoThePanel(first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(tutorial->IsSecondPhase());
    EXPECT_TRUE(Near(Hand(), TILE_0, ONE_FRAME_ON));
}

TEST_F(CombineTutorialTest, APieceDroppedOnThePanelNeverBecomesTheTarget) {
    ElementObject* piece = Spawn(pairs.first, {-2.0f, 2.0f});
    Frame();
    DragOntoThePanel(piece);
    EXPECT_FALSE(tutorial->IsSecondPhase());
}

TEST_F(CombineTutorialTest, ASecondPieceDroppedElsewhereKeepsTheFirstAsTarget) {
    ElementObject* first = DropOnField(pairs.failFirst, {-2.0f, 2.0f}, {-2.5f, 3.0f});
    // The second's wait carries the hand away from its start, so finding it near the second tile
    // after the next drop proves a restart.
    Seconds(1.0);
    // The two pieces end up 5.5 units apart across and 6 apart in height, so this is a drop on
    // empty field and not an attempt to combine.
    ElementObject* second = DropOnField(pairs.failSecond, {2.0f, -2.0f}, {3.0f, -3.0f});
    ASSERT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(tutorial->TargetElement(), first);
    EXPECT_TRUE(Near(Hand(), TILE_1, ONE_FRAME_ON)) << "the second phase starts again";
}

TEST_F(CombineTutorialTest, TheHandsNextLoopEndsWhereTheTargetHasMoved) {
    ElementObject* first = DropOnField(pairs.first, {-2.0f, 2.0f}, {2.0f, 3.0f});
    const engine::Vec2 before = PositionOf(first);
    Seconds(1.0);
    const engine::Vec2 moved{-3.0f, 4.0f};
    first->transform().SetPosition({moved.x, moved.y, 0.0f});
    // The second already spent is subtracted, so the sample falls 0.15 seconds before the end of
    // the loop that began at the drop.
    Seconds(TutorialCombineElementPopup::MOVE_SECONDS - 1.0 - BEFORE_LOOP_END);
    EXPECT_TRUE(Near(Hand(), before)) << "the running loop keeps its end";
    Seconds(TutorialCombineElementPopup::MOVE_SECONDS);
    EXPECT_TRUE(Near(Hand(), moved));
}

TEST_F(CombineTutorialTest, TheFirstCombinationOpensTheLibraryTutorialAndKeepsTheIndex) {
    ElementObject* first = DropOnField(pairs.first, {-2.0f, 2.0f}, {2.0f, 3.0f});
    ElementObject* second = Spawn(pairs.second, {-3.0f, -2.0f});
    Frame();
    Drag(second, Grip(first));
    EXPECT_FALSE(IsShown(TutorialCombineElementPopup::IDENTIFIER));
    EXPECT_TRUE(IsShown(TutorialLibraryPopup::IDENTIFIER));
    // The index stays at 1 because the library tutorial moves it on when it closes.
    EXPECT_EQ(user->TutorialIndex(), 1);
}

TEST_F(CombineTutorialTest, AHiddenTutorialIgnoresDragsDeletionsAndCombinations) {
    // These are the steps that open the library tutorial in the test above, so the closed popup is
    // the only difference. It can still be queried after closing.
    views->Close(tutorial);
    ElementObject* first = DropOnField(pairs.first, {-2.0f, 2.0f}, {2.0f, 3.0f});
    EXPECT_FALSE(tutorial->IsSecondPhase());
    ElementObject* second = Spawn(pairs.second, {-3.0f, -2.0f});
    Frame();
    Drag(second, Grip(first));
    EXPECT_FALSE(IsShown(TutorialLibraryPopup::IDENTIFIER));
}

TEST_F(CombineTutorialTest, ATargetClearedOffTheFieldIsForgottenAtTheNextDrop) {
    DropOnField(pairs.first, {-2.0f, 2.0f}, {2.0f, 3.0f});
    controller->ClearAll();
    Frame();
    ElementObject* next = Spawn(pairs.second, {-2.0f, 2.0f});
    Frame();
    // A piece dropped on the panel cannot become the target itself, so a return to the first phase
    // shows that the cleared piece was let go.
    DragOntoThePanel(next);
    EXPECT_FALSE(tutorial->IsSecondPhase());
    EXPECT_TRUE(Near(Hand(), TILE_0, ONE_FRAME_ON));
}

}  // namespace
}  // namespace Varnel
