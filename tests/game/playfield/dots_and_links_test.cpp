// The dot field and the link lines on the real play field.

#include <gtest/gtest.h>

#include <set>

#include "framework/comfort/comfort_settings.h"
#include "game/playfield/dot_animation_controller.h"
#include "game/playfield/dot_object.h"
#include "game/playfield/line_object.h"
#include "playfield_fixture.h"

namespace Varnel {
namespace {

using testing::PlayfieldFixture;

// Steps the real play field frame by frame and checks how dots drift and how lines form, thin out
// and break between dots and pieces. A test places objects by writing their transforms, then calls
// Frame so that the objects' own updates search for partners, and only then reads lines and
// counts. Dots and lines are found through the active objects of their pools. Dots are on the
// field from the start, so tests that count particular links usually park them first and wake a
// single dot when they need one.
class DotsAndLinksTest : public PlayfieldFixture {
  protected:
    Korvane::Pool* DotPool() { return pools->GetPool(PlayfieldTemplates::DotTemplate()); }
    // Builds a new vector on each call, so callers can move or disable dots while looping over it.
    // The cast is unchecked and relies on this pool holding nothing but DotObjects.
    std::vector<DotObject*> Dots() {
        std::vector<DotObject*> dots;
        for (auto* pooled : DotPool()->ActiveObjects()) {
            dots.push_back(static_cast<DotObject*>(pooled));
        }
        return dots;
    }
    // Sends every dot far away, so tests of piece links are not disturbed.
    void ParkDots() {
        for (DotObject* dot : Dots()) {
            // Distance alone is not enough: an enabled dot would go on drifting and looking for
            // partners.
            dot->SetEnabled(false);
            dot->transform().SetPosition({100.0f, 100.0f, 0.0f});
        }
        // Lines that already exist notice the new distance only when the field updates.
        Frame();
    }
    LineObject* LineBetween(ElementObject* a, ElementObject* b) {
        for (auto* pooled : pools->GetPool(PlayfieldTemplates::LineTemplate())->ActiveObjects()) {
            auto* line = static_cast<LineObject*>(pooled);
            // IsInit comes first so that a line without ends is never matched. Both orders of the
            // two pieces are accepted because either may be the line's first end.
            if (line->IsInit() && line->Type() == ELineType::ElementToElement &&
                ((line->Element1() == a && line->Element2() == b) ||
                 (line->Element1() == b && line->Element2() == a))) {
                return line;
            }
        }
        return nullptr;
    }
};

TEST_F(DotsAndLinksTest, EightyDotsDriftOffThePanelAndTheirNumberHolds) {
    ASSERT_EQ(Dots().size(), static_cast<size_t>(Define::DOT_NUMBER));
    for (int second = 0; second < 30; ++second) {
        Seconds(1.0);
        // Checked after every second, so a loss that is later made up for would still show.
        ASSERT_EQ(Dots().size(), static_cast<size_t>(Define::DOT_NUMBER));
        for (DotObject* dot : Dots()) {
            ASSERT_FALSE(
                DotAnimationController::I()->IsInvalidPos(dot->transform().Position().XY()));
        }
    }
    for (DotObject* dot : Dots()) {
        EXPECT_GE(dot->Speed(), 0.05f);
        EXPECT_LE(dot->Speed(), 0.15f);
        EXPECT_GE(dot->Alpha(), 0.2f);
        EXPECT_LE(dot->Alpha(), 0.5f);
    }
}

// Reduced motion stills the background: the dots (and the links that follow them) stay
// where they are.
TEST_F(DotsAndLinksTest, DotsAndTheirLinksDriftUnlessMotionIsReduced) {
    // Both passes run on the same field. The scoped settings end with each pass, so the reduced
    // setting does not outlast the loop.
    for (const bool reduced : {false, true}) {
        Korvane::ComfortSettings comfort;
        comfort.SetReducedMotion(reduced);
        const Korvane::ScopedComfortSettings scope(comfort);
        std::vector<engine::Vec2> before;
        for (DotObject* dot : Dots()) {
            before.push_back(dot->transform().Position().XY());
        }
        Seconds(2.0);
        const std::vector<DotObject*> dots = Dots();
        // Positions are compared index by index, which needs equal sizes and a pool that lists its
        // dots in the same order both times.
        ASSERT_EQ(dots.size(), before.size());
        size_t moved = 0;
        for (size_t i = 0; i < dots.size(); ++i) {
            moved += (dots[i]->transform().Position().XY() - before[i]).Length() > 1e-4f;
        }
        if (reduced) {
            EXPECT_EQ(moved, 0u) << "with reduced motion every dot stands still";
        } else {
            // More than half is enough: of 80 dots, 41 must have moved by over 0.0001.
            EXPECT_GT(moved, dots.size() / 2) << "with motion the dots drift";
        }
    }
}

TEST_F(DotsAndLinksTest, ThePanelRectangleIsClosed) {
    const DotAnimationController& dots = *DotAnimationController::I();
    const engine::Rect area = *dots.ExcludedArea();
    // World y grows upwards, so y + h is the top edge. Corners and edges count as inside, and
    // 0.001 beyond them is already outside.
    const std::pair<engine::Vec2, bool> cases[] = {
        {{area.x, area.y}, true},
        {{area.x + area.w, area.y + area.h}, true},
        {{area.x + area.w * 0.5f, area.y + area.h}, true},
        {{area.x + area.w * 0.5f, area.y + area.h + 0.001f}, false},
        {{area.x - 0.001f, area.y + 1.0f}, false}};
    for (const auto& [point, inside] : cases) {
        EXPECT_EQ(dots.IsInvalidPos(point), inside) << point.x << "," << point.y;
    }
    // Its top edge is the panel's top on the canvas.
    EXPECT_NEAR(area.y + area.h, Utilities::ScreenToWorld({0.0f, PANEL.y}).y, 1e-4f);
}

TEST_F(DotsAndLinksTest, ThicknessFollowsTheDistance) {
    LineObject line;
    // Each row is distance, min, max and expected thickness, which is (max - distance) / (max -
    // min) held within 0 and 1. For 2.4 in 0 to 2.5 that is 0.1 / 2.5 = 0.04, and 3 in 0 to 2
    // gives 0, not a negative value. The last row has min equal to max, where the division would
    // be by zero, and expects 1.
    const std::tuple<float, float, float, float> cases[] = {
        {0.0f, 0.0f, 2.0f, 1.0f}, {1.0f, 0.0f, 2.0f, 0.5f},  {2.0f, 0.0f, 2.0f, 0.0f},
        {3.0f, 0.0f, 2.0f, 0.0f}, {2.4f, 0.0f, 2.5f, 0.04f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    for (const auto& [distance, min, max, thickness] : cases) {
        line.SetLineThickness(distance, min, max);
        EXPECT_NEAR(line.Thickness(), thickness, 1e-5f) << distance << " in " << min << ".." << max;
    }
}

// The same distance of 2.4 gives no link to pieces that come from nowhere, yet keeps a link made
// at 1.8. Making and breaking thus have separate limits, so a pair near the edge does not flicker.
TEST_F(DotsAndLinksTest, APieceLinkHoldsPastItsMakingDistanceAndBreaksBeyondRange) {
    ParkDots();
    ElementObject* a = Spawn("B", {0.0f, 0.0f});
    ElementObject* b = Spawn("C", {0.0f, 2.4f});
    Frame();
    EXPECT_EQ(LineBetween(a, b), nullptr) << "2.4 apart: too far to link";

    b->transform().SetPosition({0.0f, 1.8f, 0.0f});
    Frame();
    ASSERT_NE(LineBetween(a, b), nullptr);
    b->transform().SetPosition({0.0f, 2.4f, 0.0f});
    Frame();
    LineObject* line = LineBetween(a, b);
    ASSERT_NE(line, nullptr) << "2.4 apart: an existing link holds";
    EXPECT_NEAR(line->Thickness(), 0.04f, 1e-4f);
    EXPECT_EQ(line->EndPosition().y, 2.4f);

    b->transform().SetPosition({0.0f, 2.6f, 0.0f});
    Frame();
    EXPECT_EQ(LineBetween(a, b), nullptr);
    // The break has to reach the line and both pieces; the line object itself can still be read
    // through the old pointer.
    EXPECT_FALSE(line->IsInit());
    EXPECT_EQ(a->LineCount(ELineType::ElementToElement), 0);
    EXPECT_FALSE(b->IsConnectedTo(a));
}

TEST_F(DotsAndLinksTest, DotsLinkToAtMostThreePiecesEachOnce) {
    ParkDots();
    DotObject* dot = Dots().front();
    dot->SetEnabled(true);
    dot->transform().SetPosition({-3.0f, 3.0f, 0.0f});
    // Five candidates, the farthest about 0.94 from the dot, so the cap and not the distance
    // decides.
    for (int i = 0; i < 5; ++i) {
        // Spread out so the pieces do not link to each other.
        Spawn("B", engine::Vec2{-3.0f, 3.0f} + engine::Vec2{i % 2 ? 0.5f : -0.5f, 0.2f * i});
    }
    // Pieces that link to each other give up a dot line each: the dot then links anew.
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(dot->LineCount(), DotObject::MAX_CONNECTED_LINE);
    // Three lines could still include two to one piece; counting distinct partners rules that out.
    std::set<const ElementObject*> linked;
    for (ElementObject* piece : controller->Pieces()) {
        if (dot->IsConnectedTo(piece)) {
            linked.insert(piece);
        }
    }
    EXPECT_EQ(linked.size(), 3u);
}

TEST_F(DotsAndLinksTest, ADotWithLinksTakesOnlyWhatItsCapLeaves) {
    ParkDots();
    DotObject* dot = Dots().front();
    dot->SetEnabled(true);
    dot->transform().SetPosition({-3.0f, 3.0f, 0.0f});
    // The pieces' own link searches are off: no piece link takes a dot line away. The
    // late-comers are made first, so the dot's search meets them before its own two.
    auto quietPiece = [this](engine::Vec2 at) {
        ElementObject* piece = Spawn("B", at);
        piece->SetEnabled(false);
        return piece;
    };
    std::vector<ElementObject*> lateComers;
    for (int i = 0; i < 3; ++i) {
        // Seven units from the dot, so these three are out of reach for now.
        lateComers.push_back(quietPiece({4.0f, 0.4f * i}));
    }
    quietPiece({-3.0f, 3.0f});
    quietPiece({-3.2f, 3.1f});
    Frame();
    Frame();
    ASSERT_EQ(dot->LineCount(), 2);
    for (size_t i = 0; i < lateComers.size(); ++i) {
        // All three land within 0.15 of the dot, which already has two lines, so only 3 - 2 = 1 of
        // them may be linked.
        lateComers[i]->transform().SetPosition({-3.1f + 0.1f * i, 2.9f, 0.0f});
    }
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        // Tested every frame, because an overshoot that is corrected later would be missed by a
        // single check at the end.
        ASSERT_LE(dot->LineCount(), DotObject::MAX_CONNECTED_LINE) << "frame " << frame;
    }
    EXPECT_EQ(dot->LineCount(), DotObject::MAX_CONNECTED_LINE);
}

TEST_F(DotsAndLinksTest, APieceWithFivePieceLinksTakesNoDotLine) {
    ParkDots();
    ElementObject* hub = Spawn("B", {0.0f, 0.0f});
    // Five pieces evenly spaced on a circle of radius 1.5 around the hub, all near enough to link
    // to it.
    for (int i = 0; i < 5; ++i) {
        Spawn("C", {1.5f * std::cos(i * 1.2566f), 1.5f * std::sin(i * 1.2566f)});
    }
    Frame();
    ASSERT_EQ(hub->LineCount(ELineType::ElementToElement), 5);
    DotObject* dot = Dots().front();
    dot->SetEnabled(true);
    // About 0.42 from the hub, so a refusal cannot be due to distance.
    dot->transform().SetPosition({0.3f, 0.3f, 0.0f});
    Frame();
    EXPECT_EQ(hub->LineCount(ELineType::DotToElement), 0);
    EXPECT_FALSE(dot->IsConnectedTo(hub));
}

TEST_F(DotsAndLinksTest, PiecesLetGoOfTheirLinesWhenTheyLeave) {
    ElementObject* a = Spawn("B", {0.0f, 0.0f});
    ElementObject* b = Spawn("C", {0.0f, 1.0f});
    Frame();
    ASSERT_NE(LineBetween(a, b), nullptr);
    // No Frame follows: the lines must be gone as soon as the call returns, not at the next
    // update.
    controller->DeleteElement(b);
    EXPECT_EQ(LineBetween(a, b), nullptr);
    EXPECT_EQ(a->LineCount(ELineType::ElementToElement), 0);
    for (DotObject* dot : Dots()) {
        EXPECT_FALSE(dot->IsConnectedTo(b));
    }
}

}  // namespace
}  // namespace Varnel
