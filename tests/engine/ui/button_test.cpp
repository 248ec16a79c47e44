/*
 * Drives a button with simulated pointer input and checks when it counts as clicked and how it
 * looks meanwhile. The fixture places one panel with a Button and counts onClick calls in clicks,
 * so a test sends a tap or separate Down, Move and Up steps, then reads the count, the tint on the
 * Image or the local scale. INSIDE is the middle of the panel, which covers x 100 to 300 and y 100
 * to 220.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

class ButtonTest : public UiFixture {
  protected:
    ButtonTest() {
        object = Panel("Button", {100, 100}, {200, 120});
        button = object->AddComponent<Button>();
        button->onClick.Subscribe([this] { ++clicks; });
    }

    static constexpr Vec2 INSIDE{200, 160};
    static constexpr Vec2 OUTSIDE{700, 900};

    int clicks = 0;
    GameObject* object = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonTest, TapClicksOnce) {
    Tap(INSIDE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReleasingOffTheButtonDoesNotClick) {
    Down(INSIDE);
    Move(OUTSIDE);
    Up(OUTSIDE);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, DragUnderAScrollingParentDoesNotClickEvenIfReleasedOnTheButton) {
    // The drag handlers sit on the canvas object, above the button, so the 40 unit move becomes a
    // drag there. The pointer stays over the button throughout, so it is the drag that cancels the
    // click.
    struct DragCatcher : Component, IBeginDragHandler, IDragHandler {
        void OnBeginDrag(PointerEventData&) override {}
        void OnDrag(PointerEventData&) override {}
    };
    canvasObject->AddComponent<DragCatcher>();
    Down(INSIDE);
    Move(INSIDE + Vec2{40, 0});
    Up(INSIDE);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, NotInteractableIgnoresTaps) {
    struct Case {
        const char* name;
        bool buttonFlag;
        bool groupFlag;
    };
    for (const Case& c : {Case{"own flag off", false, true}, Case{"group off", true, false}}) {
        SCOPED_TRACE(c.name);
        button->interactable = c.buttonFlag;
        object->AddComponent<CanvasGroup>()->interactable = c.groupFlag;
        Tap(INSIDE);
        button->Click();
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(button->IsInteractable());
        EXPECT_EQ(object->GetComponent<Image>()->StateTint(), button->disabledTint);
        // The group is removed and a frame run before the next case adds its own, so a case does
        // not read the previous group's flag.
        rt.Destroy(object->GetComponent<CanvasGroup>());
        Frame();
    }
}

TEST_F(ButtonTest, PressShrinksAtOnceAndReleaseRestoresTheScale) {
    object->transform().SetLocalScale({2, 2, 1});
    Down(INSIDE);
    // The press multiplies the scale the object already has, so release must return to 2, not to
    // 1.
    EXPECT_FLOAT_EQ(object->transform().LocalScale().x, 2 * button->pressScale);
    EXPECT_EQ(object->GetComponent<Image>()->StateTint(), button->pressedTint);
    Up(INSIDE);
    EXPECT_FLOAT_EQ(object->transform().LocalScale().x, 2.0f);
    EXPECT_EQ(object->GetComponent<Image>()->StateTint(), button->normalTint);
}

TEST_F(ButtonTest, HidingWhilePressedRestoresTheScale) {
    Down(INSIDE);
    object->SetActive(false);
    EXPECT_FLOAT_EQ(object->transform().LocalScale().x, 1.0f);
    EXPECT_FALSE(button->IsPressed());
}

}  // namespace
}  // namespace engine
