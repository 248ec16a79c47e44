/*
 * Feeds presses, moves and releases to a UI button and checks two components that act while it is
 * held: one repeats the button's click, the other shrinks the object. Each is added to the object
 * that carries the Button and has to respect its interactable flag. Repeats and the normal click
 * on release both arrive through onClick, so they add up in one counter.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/ui_fixture.h"
#include "framework/touch/hold_to_scale_button.h"
#include "framework/touch/hold_to_trigger_button.h"

namespace Korvane {
namespace {

using engine::Vec2;
using engine::Vec3;

class HoldButtonsTest : public engine::testing::UiFixture {
  protected:
    static constexpr Vec2 INSIDE{200, 200};
    static constexpr Vec2 OUTSIDE{800, 1500};

    HoldButtonsTest() {
        object = Panel("Button", {100, 100}, {200, 200});
        button = object->AddComponent<engine::Button>();
        button->onClick.Subscribe([this] { ++clicks; });
    }

    float Scale() const { return object->transform().LocalScale().x; }

    engine::GameObject* object = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(HoldButtonsTest, TriggerButtonHeldHalfASecondRepeatsThreeTimesThenClicksOnRelease) {
    object->AddComponent<HoldToTriggerButton>();
    Down(INSIDE);
    Frames(29);  // 30 frames of 1/60 s held, the press frame included
    EXPECT_EQ(clicks, 3);
    // The release inside the button is an ordinary click and comes on top of the three repeats.
    Up(INSIDE);
    EXPECT_EQ(clicks, 4);
    Frames(30);
    EXPECT_EQ(clicks, 4);
}

TEST_F(HoldButtonsTest, TriggerButtonRepeatsAtMostOncePerFrame) {
    // This duration fits into a 1/60 s frame more than sixteen times, yet ten frames, the press
    // frame included, must give only ten clicks.
    object->AddComponent<HoldToTriggerButton>()->SetHoldDuration(0.001f);
    Down(INSIDE);
    Frames(9);
    EXPECT_EQ(clicks, 10);
}

TEST_F(HoldButtonsTest, TriggerButtonThatIsNotInteractableNeverRepeats) {
    object->AddComponent<HoldToTriggerButton>();
    button->interactable = false;
    Down(INSIDE);
    Frames(60);
    Up(INSIDE);
    EXPECT_EQ(clicks, 0);
}

TEST_F(HoldButtonsTest, TriggerButtonStopsRepeatingWhenItTurnsNonInteractable) {
    object->AddComponent<HoldToTriggerButton>();
    Down(INSIDE);
    Frames(9);
    // Makes sure that repeating had begun; without it, the unchanged count below would prove
    // nothing.
    ASSERT_EQ(clicks, 1);
    button->interactable = false;
    Frames(60);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HoldButtonsTest, ScaleButtonFollowsThePointerWhileHeld) {
    // Set before the component is added, which takes the current scale as its base. The held scale
    // is relative to it: 1.5 * 0.8 = 1.2.
    object->transform().SetLocalScale({1.5f, 1.5f, 1});
    auto* scaler = object->AddComponent<HoldToScaleButton>();
    EXPECT_EQ(scaler->BaseScale(), (Vec3{1.5f, 1.5f, 1}));
    Down(INSIDE);
    EXPECT_FLOAT_EQ(Scale(), 1.2f);
    // Leaving restores the scale without ending the press, so coming back shrinks the button
    // again.
    Move(OUTSIDE);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    Move(INSIDE);
    EXPECT_FLOAT_EQ(Scale(), 1.2f);
    Up(INSIDE);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    EXPECT_FALSE(scaler->IsOnHold());
}

TEST_F(HoldButtonsTest, ScaleButtonReturnsToBaseWhenHidden) {
    object->AddComponent<HoldToScaleButton>();
    Down(INSIDE);
    // Hidden in mid-press, with no release fed, so hiding alone has to restore the scale.
    object->SetActive(false);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(HoldButtonsTest, ScaleButtonThatIsNotInteractableDoesNotScale) {
    object->AddComponent<HoldToScaleButton>();
    button->interactable = false;
    Down(INSIDE);
    Move(OUTSIDE);
    Move(INSIDE);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Up(INSIDE);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

}  // namespace
}  // namespace Korvane
