/*
 * Follows a popup through opening, settling, closing and reopening by advancing the runtime's
 * clock in 0.05 s frames. The fixture registers a popup that counts its settle hooks, and the
 * tests read the fade from the canvas group and the pop from the card's scale. Most steps go
 * through the view manager, while the close animation is played on the animator directly. The last
 * test turns on reduced motion, where poses apply without any animation.
 */
#include "framework/views/base_popup.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/views/popup_animator.h"
#include "framework/views/view_builder.h"
#include "view_fixture.h"

namespace Korvane {
namespace {

class CountingPopup : public BasePopup {
  public:
    int openSettled = 0;
    int closeSettled = 0;

  protected:
    void OnOpenSettled() override { ++openSettled; }
    void OnCloseSettled() override { ++closeSettled; }
};

class BasePopupTest : public testing::ViewFixture {
  protected:
    static inline const std::string ID = "Popup/CountingPopup";

    BasePopupTest() {
        // The registry outlives the test; listing the identifier here lets the base fixture's
        // destructor unregister it.
        registered.push_back(ID);
        ViewRegistry::I()->Register<CountingPopup>(
            ID, EUILayer::Popup, [](engine::GameObject& root) {
                auto* popup = root.AddComponent<CountingPopup>();
                ViewBuilder::CreatePopupFrame(root, 600.0f, "Title");
                return popup;
            });
    }

    CountingPopup* OpenPopup() { return manager->Open<CountingPopup>(ID); }
    static float Alpha(CountingPopup* p) {
        return p->gameObject()->GetComponent<engine::CanvasGroup>()->alpha;
    }
    // Takes x alone as the scale and needs a child named "Card" below the popup's root.
    static float CardScale(CountingPopup* p) {
        return p->gameObject()->FindChild("Card")->transform().LocalScale().x;
    }
};

TEST_F(BasePopupTest, OpenFadesAndPopsTheCardInOnRealTime) {
    // If the tweens ran on scaled time, alpha would stay at 0 and the checks after the first
    // frames would fail.
    rt.clock().SetTimeScale(0.0f);  // a popup opened while the game is paused still pops
    CountingPopup* popup = OpenPopup();
    EXPECT_FLOAT_EQ(Alpha(popup), 0.0f);
    EXPECT_FLOAT_EQ(CardScale(popup), PopupAnimator::OPEN_START_SCALE);
    rt.Advance(2, DT);  // 0.1 s: on its way
    EXPECT_GT(Alpha(popup), 0.0f);
    EXPECT_LT(Alpha(popup), 1.0f);
    rt.Advance(4, DT);  // 0.3 s: past both tweens
    EXPECT_FLOAT_EQ(Alpha(popup), 1.0f);
    EXPECT_FLOAT_EQ(CardScale(popup), 1.0f);
}

TEST_F(BasePopupTest, TheSettleStepRunsAfterThreeQuartersOfASecond) {
    CountingPopup* popup = OpenPopup();
    // The two checks lie on either side of 0.75 s, so rounding in the summed frame times can't
    // decide the result.
    rt.Advance(14, DT);  // 0.70 s
    EXPECT_EQ(popup->openSettled, 0);
    rt.Advance(2, DT);  // 0.80 s
    EXPECT_EQ(popup->openSettled, 1);
}

TEST_F(BasePopupTest, AClosedPopupNeverRunsItsScheduledSteps) {
    CountingPopup* popup = OpenPopup();
    rt.Advance(4, DT);
    manager->Close(popup);
    EXPECT_FALSE(popup->gameObject()->activeSelf());  // gone at once
    // Two more seconds pass, far beyond the 0.75 s settle time, so a step that had survived the
    // close would show up.
    rt.Advance(40, DT);
    EXPECT_EQ(popup->openSettled, 0);
    EXPECT_EQ(popup->closeSettled, 0);
}

TEST_F(BasePopupTest, AReopenedPopupStartsItsOpeningAfresh) {
    CountingPopup* popup = OpenPopup();
    rt.Advance(2, DT);
    manager->Close(popup);
    rt.Advance(2, DT);
    // The same instance comes back from the cache, so anything left over from the first opening
    // would be visible in the checks below.
    ASSERT_EQ(OpenPopup(), popup);
    EXPECT_FLOAT_EQ(Alpha(popup), 0.0f);
    EXPECT_FLOAT_EQ(CardScale(popup), PopupAnimator::OPEN_START_SCALE);
    rt.Advance(6, DT);
    EXPECT_FLOAT_EQ(Alpha(popup), 1.0f);
    EXPECT_FLOAT_EQ(CardScale(popup), 1.0f);
    rt.Advance(10, DT);
    // The reopened popup has run for 16 frames, 0.80 s, and has settled once. A step left from the
    // first opening, now 1.00 s old, would have made the count 2.
    EXPECT_EQ(popup->openSettled, 1);
}

TEST_F(BasePopupTest, TheCloseStateFadesOutWhilePlayed) {
    CountingPopup* popup = OpenPopup();
    rt.Advance(10, DT);
    // Played on the animator itself, because closing through the manager hides the popup at once
    // and the fade could not be observed.
    popup->Animator()->Play(PopupAnimator::CLOSE);
    rt.Advance(5, DT);  // 0.25 s > CLOSE_SECONDS
    EXPECT_FLOAT_EQ(Alpha(popup), 0.0f);
    EXPECT_FLOAT_EQ(CardScale(popup), PopupAnimator::CLOSE_END_SCALE);
    // A state name the animator doesn't know is refused with false.
    EXPECT_FALSE(popup->Animator()->Play("Wobble"));
}

TEST_F(BasePopupTest, WithReducedMotionAPopupIsWhollyThereOnItsFirstFrameAndSettlesAtOnce) {
    ComfortSettings comfort;
    comfort.SetReducedMotion(true);
    // Has to be in place before Open, since the very first pose is checked.
    const ScopedComfortSettings scope(comfort);
    int opened = 0;
    CountingPopup* popup =
        manager->Open<CountingPopup>(ID, [&opened](CountingPopup*) { ++opened; });
    // The opener has already run by the time Open returns.
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(Alpha(popup), 1.0f);
    EXPECT_FLOAT_EQ(CardScale(popup), 1.0f);
    EXPECT_FALSE(popup->Animator()->IsPlaying());
    // A single frame is enough here, in place of the usual 0.75 s.
    rt.Advance(1, DT);
    EXPECT_EQ(popup->openSettled, 1) << "nothing to wait for";
    EXPECT_FLOAT_EQ(CardScale(popup), 1.0f);

    // Closing shows its last pose at once; the manager hides the popup as before.
    popup->Animator()->Play(PopupAnimator::CLOSE);
    EXPECT_FLOAT_EQ(Alpha(popup), 0.0f);
    EXPECT_FALSE(popup->Animator()->IsPlaying());
    manager->Close(popup);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Korvane
