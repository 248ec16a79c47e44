/*
 * Asks the event system which object lies on top at a canvas point, for small widget trees built
 * under the fixture's root canvas. Topmost raycasts directly and needs no pointer, so a test can
 * change order, flags or components and ask again at once. The pointer-over test feeds its moves
 * through whole frames instead. Widgets overlap on purpose, so that the answer shows which rule
 * decided.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

class UiRaycastTest : public UiFixture {
  protected:
    GameObject* Topmost(Vec2 p) { return rt.events().TopmostAt(p); }
};

// Back spans 0 to 500 and Front 300 to 700, so {400, 400} lies in both and sibling order alone
// decides it.
TEST_F(UiRaycastTest, LaterSiblingsAndChildrenAreOnTop) {
    GameObject* back = Panel("Back", {0, 0}, {500, 500});
    GameObject* child = Panel("Child", {50, 50}, {100, 100}, back);
    GameObject* front = Panel("Front", {300, 300}, {400, 400});
    EXPECT_EQ(Topmost({10, 10}), back);
    EXPECT_EQ(Topmost({60, 60}), child);
    EXPECT_EQ(Topmost({400, 400}), front);
    back->SetAsLastSibling();
    EXPECT_EQ(Topmost({400, 400}), back);
    EXPECT_EQ(Topmost({900, 900}), nullptr);
}

// The four later objects cover Back entirely and would win by sibling order, so Back is the answer
// only if each of them is skipped, for its own reason.
TEST_F(UiRaycastTest, SkipsWhatCannotBeHit) {
    GameObject* back = Panel("Back", {0, 0}, {500, 500});
    GameObject* label = Widget("Label", {0, 0}, {500, 500});
    label->AddComponent<Text>();  // labels are not raycast targets
    GameObject* decoration = Panel("Decoration", {0, 0}, {500, 500});
    decoration->GetComponent<Image>()->raycastTarget = false;
    GameObject* hidden = Panel("Hidden", {0, 0}, {500, 500});
    hidden->SetActive(false);
    GameObject* disabled = Panel("Disabled", {0, 0}, {500, 500});
    disabled->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(Topmost({100, 100}), back);
}

TEST_F(UiRaycastTest, CanvasGroupThatDoesNotBlockLetsTouchesThroughItsWholeSubtree) {
    GameObject* back = Panel("Back", {0, 0}, {500, 500});
    GameObject* popup = Panel("Popup", {0, 0}, {500, 500});
    GameObject* button = Panel("Button", {100, 100}, {100, 100}, popup);
    auto* group = popup->AddComponent<CanvasGroup>();
    EXPECT_EQ(Topmost({150, 150}), button);
    group->blocksRaycasts = false;
    EXPECT_EQ(Topmost({150, 150}), back);
    // A group that ignores its parents opts back in.
    auto* inner = button->AddComponent<CanvasGroup>();
    // Cuts the button off from the popup's group; its own group was never told to let touches
    // through.
    inner->ignoreParentGroups = true;
    EXPECT_EQ(Topmost({150, 150}), button);
    // A disabled group has no say.
    inner->ignoreParentGroups = false;
    group->SetEnabled(false);
    EXPECT_EQ(Topmost({150, 150}), button);
}

// The cell spans x 150 to 350 but the viewport ends at 200: 180 lies in both, while 250 lies in
// the cell alone and must hit nothing.
TEST_F(UiRaycastTest, MaskCutsTouchesOutsideItsRectangle) {
    GameObject* viewport = Panel("Viewport", {0, 0}, {200, 200});
    viewport->AddComponent<RectMask>();
    GameObject* cell = Panel("Cell", {150, 0}, {200, 200}, viewport);
    EXPECT_EQ(Topmost({180, 100}), cell);
    EXPECT_EQ(Topmost({250, 100}), nullptr);
}

TEST_F(UiRaycastTest, CanvasesSortByLayerThenOrder) {
    GameObject* menuPanel = Panel("MenuPanel", {0, 0}, {500, 500});
    GameObject* popupLayer = rt.CreateGameObject("PopupLayer", canvasObject);
    popupLayer->AddComponent<RectTransform>()->StretchToParent();
    auto* popupCanvas = popupLayer->AddComponent<Canvas>();
    popupCanvas->SetOverrideSorting(true);
    popupCanvas->SetSorting(SortingLayer::UIPopup);
    popupLayer->AddComponent<UiRaycaster>();
    GameObject* popupPanel = Panel("PopupPanel", {0, 0}, {500, 500}, popupLayer);
    // The popup layer is an earlier sibling of a later menu panel, yet draws above it.
    popupLayer->SetAsFirstSibling();
    Frame();
    EXPECT_EQ(Topmost({100, 100}), popupPanel);
    // Both panels cover the point, so the nested canvas's layer is all that changes the answer.
    popupCanvas->SetSorting(SortingLayer::UIBackground);
    EXPECT_EQ(Topmost({100, 100}), menuPanel);
}

TEST_F(UiRaycastTest, PointerOverUiAnswersFromTheSameRaycast) {
    GameObject* panel = Panel("Panel", {0, 0}, {500, 500});
    Move({100, 100});
    EXPECT_TRUE(IsPointerOverUIObject(rt));
    // A hit on the panel counts for the canvas object above it too.
    EXPECT_TRUE(IsPointerOver(rt, *canvasObject));
    EXPECT_TRUE(IsPointerOver(rt, *panel));
    Move({700, 700});
    EXPECT_FALSE(IsPointerOverUIObject(rt));
    Move({100, 100});
    // No frame runs after the group is added, so the answer has to reflect the group at the time
    // of the call, not the hit of the last move.
    panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_FALSE(IsPointerOverUIObject(rt));
}

TEST_F(UiRaycastTest, DisabledRaycasterStopsReportingHits) {
    Panel("Panel", {0, 0}, {500, 500});
    canvasObject->GetComponent<UiRaycaster>()->SetEnabled(false);
    EXPECT_EQ(Topmost({100, 100}), nullptr);
}

}  // namespace
}  // namespace engine
