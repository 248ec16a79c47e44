/*
 * Checks a button that tells a click from a hold by the length of the press. The hold event fires
 * during the press, once the threshold is passed; otherwise the release gives a click. Time comes
 * from the frames a test runs, and static events report presses and releases apart from the
 * button's own two events.
 */
#include "framework/touch/hold_clickable_button.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"

namespace Korvane {
namespace {

using engine::Vec2;

class HoldClickableButtonTest : public engine::testing::UiFixture {
  protected:
    // Frames of a quarter second: exact in binary, so sums hit the threshold exactly.
    static constexpr double QUARTER = 0.25;
    static constexpr Vec2 AT{200, 200};

    HoldClickableButtonTest() {
        button = Panel("Tile", {100, 100}, {200, 200})->AddComponent<HoldClickableButton>();
        button->SetHoldDuration(0.5f);
        button->OnClicked.Subscribe([this] { ++clicks; });
        button->OnHoldClicked.Subscribe([this] { ++holds; });
        downToken = HoldClickableButton::OnPointerDownEvent.Subscribe([this] { ++downs; });
        upToken = HoldClickableButton::OnPointerUpEvent.Subscribe([this] { ++ups; });
    }
    ~HoldClickableButtonTest() override {
        // The static events outlive the fixture and their callbacks capture this, so they must be
        // removed before the counters are gone.
        HoldClickableButton::OnPointerDownEvent.Unsubscribe(downToken);
        HoldClickableButton::OnPointerUpEvent.Unsubscribe(upToken);
    }

    // Presses, lets `heldFrames` quarter-second frames run (the press frame included),
    // then releases.
    void PressFor(int heldFrames) {
        rt.Frame(QUARTER, [](engine::Input& in) { in.FeedPointerDown(AT); });
        // Starts at 1 because the press frame was the first. PressFor(3) runs the press, two plain
        // frames and then the release, whose own frame adds no held time.
        for (int i = 1; i < heldFrames; ++i) {
            rt.Frame(QUARTER);
        }
        rt.Frame(QUARTER, [](engine::Input& in) { in.FeedPointerUp(AT); });
    }

    HoldClickableButton* button = nullptr;
    int clicks = 0, holds = 0, downs = 0, ups = 0;
    engine::Event<>::Token downToken = 0, upToken = 0;
};

TEST_F(HoldClickableButtonTest, ReleaseWithinOrExactlyAtTheThresholdIsAClick) {
    struct Case {
        int heldFrames;  // each a quarter second
        int clicks, holds;
    };
    // Two frames make exactly 0.5 s, still a click; three make 0.75 s, a hold, and its release
    // must not add a click.
    for (const Case& c : {Case{1, 1, 0}, Case{2, 1, 0}, Case{3, 0, 1}, Case{8, 0, 1}}) {
        SCOPED_TRACE(c.heldFrames);
        clicks = holds = 0;
        PressFor(c.heldFrames);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(holds, c.holds);
        EXPECT_FALSE(button->IsHoldingButton());
    }
}

TEST_F(HoldClickableButtonTest, HoldFiresTheMomentItPassesTheThreshold) {
    rt.Frame(QUARTER, [](engine::Input& in) { in.FeedPointerDown(AT); });
    rt.Frame(QUARTER);
    EXPECT_EQ(holds, 0);  // 0.5 s: not yet past 0.5
    rt.Frame(QUARTER);
    EXPECT_EQ(holds, 1);
    // Another second of holding must not fire again: one press gives at most one hold.
    rt.Advance(4, QUARTER);
    EXPECT_EQ(holds, 1);
}

TEST_F(HoldClickableButtonTest, StaticPressAndReleaseEventsFireForEveryPress) {
    PressFor(1);
    PressFor(5);
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
}

TEST_F(HoldClickableButtonTest, RemovingHoldListenersKeepsClicks) {
    button->RemoveHoldClickedListener();
    // At 1.25 s this press is a hold although nobody listens, so its release gives no click; the
    // one click comes from the short press after it.
    PressFor(5);
    PressFor(1);
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HoldClickableButtonTest, DirectCallsFireTheirEvents) {
    button->ToggleHoldingButton(true);
    EXPECT_TRUE(button->IsHoldingButton());
    EXPECT_EQ(button->ElapsedTime(), 0.0f);
    // Besides firing its event, HoldClick ends the holding state, so no pointer release is needed
    // here.
    button->HoldClick();
    EXPECT_FALSE(button->IsHoldingButton());
    button->Click();
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Korvane
