/*
 * Checks how a rectangle's anchors, pivot, position and size delta, together with the transforms
 * above it, turn into a box in canvas coordinates, where y grows downwards. A table of cases
 * covers plain placement inside one fixed parent. Single tests then cover the offset and size
 * setters, the root canvas, scaling and objects without a rectangle. CanvasRect is read straight
 * after the setters with no frame between, so these tests also rely on the box being up to date at
 * once.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.w, expected.w);
    EXPECT_FLOAT_EQ(actual.h, expected.h);
}

struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // The parent is away from the origin and not square, so a forgotten parent offset or swapped
    // axes would show in the result.
    Rect expected;  // in the canvas, inside a 400x200 parent at (100, 300)
};

class RectLayout : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayout, PlacesTheRectangleInItsParent) {
    const LayoutCase& c = GetParam();
    GameObject* parent = Widget("Parent", {100, 300}, {400, 200});
    GameObject* child = rt.CreateGameObject("Child", parent);
    auto* rect = child->AddComponent<RectTransform>();
    rect->SetAnchors(c.anchorMin, c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetAnchoredPosition(c.anchoredPosition);
    rect->SetSizeDelta(c.sizeDelta);
    ExpectRect(rect->CanvasRect(), c.expected);
}

// The anchors pick a point or span of the parent, the size delta is added to that span, and the
// pivot is the point of the box that lands on the anchored position. BottomRightPivot: the anchor
// is (500, 500), the position moves it to (490, 490), and a 100x50 box ending there starts at
// (390, 440). StretchWithInset: 400 - 40 is 360 wide and 200 - 20 is 180 high, which about the
// centre leaves 20 and 10 on each side.
INSTANTIATE_TEST_SUITE_P(
    AnchorsAndPivots, RectLayout,
    ::testing::Values(
        LayoutCase{"CentredFixedSize",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {100, 50},
                   {250, 375, 100, 50}},
        LayoutCase{
            "TopLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {110, 320, 100, 50}},
        LayoutCase{
            "BottomRightPivot", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {390, 440, 100, 50}},
        LayoutCase{"PivotShiftsAroundAnchor",
                   {0.5f, 0},
                   {0.5f, 0},
                   {0, 1},
                   {0, 0},
                   {80, 40},
                   {300, 260, 80, 40}},
        LayoutCase{
            "StretchBoth", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 300, 400, 200}},
        LayoutCase{"StretchWithInset",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-40, -20},
                   {120, 310, 360, 180}},
        LayoutCase{
            "StretchWidthOnly", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {100, 440, 400, 60}},
        LayoutCase{
            "StretchHeightOnly", {0, 0}, {0, 1}, {0, 0.5f}, {16, 0}, {50, 0}, {116, 300, 50, 200}},
        LayoutCase{"PartialAnchors",
                   {0.25f, 0.5f},
                   {0.75f, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {0, 0},
                   {200, 400, 200, 100}}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) {
        // This becomes part of the test's name, so it must be unique and hold only letters, digits
        // or underscores.
        return std::string(param.param.name);
    });

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    GameObject* parent = Widget("Parent", {0, 0}, {400, 200});
    auto* rect = rt.CreateGameObject("Child", parent)->AddComponent<RectTransform>();
    rect->StretchToParent();
    rect->SetOffsetMin({10, 20});
    ExpectRect(rect->CanvasRect(), {10, 20, 390, 180});
    // The far corner moves to (400 - 30, 200 - 40) = (370, 160) while the near one stays at (10,
    // 20), which leaves 360x140.
    rect->SetOffsetMax({-30, -40});
    ExpectRect(rect->CanvasRect(), {10, 20, 360, 140});
    EXPECT_EQ(rect->OffsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rect->OffsetMax(), (Vec2{-30, -40}));
}

// The anchors span the parent's width but not its height. SetSize therefore leaves the width at
// 400 - 20 = 380, ignoring the 50, and sets the height to 70.
TEST_F(RectTransformTest, SetSizeChangesOnlyAxesThatAreNotStretched) {
    GameObject* parent = Widget("Parent", {0, 0}, {400, 200});
    auto* rect = rt.CreateGameObject("Child", parent)->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({-20, 10});
    rect->SetSize({50, 70});
    ExpectRect(rect->CanvasRect(), {0, 0, 380, 70});
}

TEST_F(RectTransformTest, RootCanvasCoversTheCanvasWhateverItsAnchors) {
    canvas->SetSize({1080, 2400});
    auto* rect = canvasObject->GetComponent<RectTransform>();
    // Would make a 10x10 box on any other object; on the root canvas the canvas size wins.
    rect->Place({0.5f, 0.5f}, {300, 300}, {10, 10});
    ExpectRect(rect->CanvasRect(), {0, 0, 1080, 2400});
    GameObject* bottomBar = rt.CreateGameObject("Bar", canvasObject);
    auto* bar = bottomBar->AddComponent<RectTransform>();
    // Anchored along the bottom edge with its pivot on that edge, the bar starts at 2400 - 200 =
    // 2200.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 200});
    ExpectRect(bar->CanvasRect(), {0, 2200, 1080, 200});
}

TEST_F(RectTransformTest, TransformScaleAndOffsetApplyAboutThePivot) {
    GameObject* button = Widget("Button", {100, 100}, {200, 100});
    auto* rect = button->GetComponent<RectTransform>();
    rect->SetPivot({0.5f, 0.5f});
    // With the pivot in the middle, this keeps the box at 100 to 300 by 100 to 200. Halving it
    // then leaves 100x50 around the same centre, from (150, 125).
    rect->SetAnchoredPosition({200, 150});  // centre of the box
    button->transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(rect->CanvasRect(), {150, 125, 100, 50});
    // The offset is added after the scale and is not halved by it: 150 + 10 and 125 - 5.
    button->transform().SetLocalPosition({10, -5, 0});
    ExpectRect(rect->CanvasRect(), {160, 120, 100, 50});
}

TEST_F(RectTransformTest, ScaledParentScalesItsChildren) {
    GameObject* parent = Widget("Parent", {0, 0}, {400, 400});
    // With the pivot in the corner, scaling grows the parent right and down and leaves its origin
    // at (0, 0).
    parent->GetComponent<RectTransform>()->SetPivot({0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = Widget("Child", {10, 10}, {50, 50}, parent);
    ExpectRect(child->GetComponent<RectTransform>()->CanvasRect(), {20, 20, 100, 100});
    // Unscaled, the child would end at 60, so this point is inside only if the hit test applies
    // the parent's scale as well.
    EXPECT_TRUE(child->GetComponent<RectTransform>()->Placement().ContainsCanvasPoint({110, 110}));
    EXPECT_FALSE(child->GetComponent<RectTransform>()->Placement().ContainsCanvasPoint({130, 60}));
}

// Plain has no RectTransform, so the child's anchors have to resolve against the nearest rectangle
// further up.
TEST_F(RectTransformTest, ObjectWithoutRectangleTakesItsParentsAndPassesItOn) {
    GameObject* parent = Widget("Parent", {100, 100}, {400, 200});
    GameObject* plain = rt.CreateGameObject("Plain", parent);
    GameObject* child = rt.CreateGameObject("Child", plain);
    child->AddComponent<RectTransform>()->StretchToParent();
    ExpectRect(child->GetComponent<RectTransform>()->CanvasRect(), {100, 100, 400, 200});
}

}  // namespace
}  // namespace engine
