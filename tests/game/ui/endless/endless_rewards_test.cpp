// The endless screen's rewarded features over the simulated ad network: with every load
// filled the reward arrives after the video; with nothing to show the player gets the
// toast, nothing is granted and the screen stays usable.
#include "endless_fixture.h"
#include "game/playfield/optional_views.h"
#include "game/ui/element/formula_popup.h"
#include "game/ui/endless/new_element_bubble.h"
#include "services/ads/sim/simulated_ad_network.h"
#include "support/simulated_ads.h"

namespace Varnel::testing {
namespace {

// Ends the highlight as soon as it starts.
class InstantHighlight : public Korvane::BaseUIView, public IHighlightElementPopup {
  public:
    void Init(engine::Vec2, std::function<void()> callbackEndHighlight) override {
        CloseSelf(false);
        if (callbackEndHighlight) {
            callbackEndHighlight();
        }
    }
};

class EndlessRewardsTest : public test_support::RewardedScreenTest<EndlessFixture> {
  protected:
    void SetUpScreen() override {
        probes.emplace_back(FormulaPopup::IDENTIFIER);
        Korvane::ViewRegistry::I()->Register<FormulaPopup>(
            FormulaPopup::IDENTIFIER, Korvane::EUILayer::Popup, &FormulaPopup::Build);
    }
    void ExpectScreenUsable() { RewardedScreenTest::ExpectScreenUsable(EndlessMenu::IDENTIFIER); }
};

TEST_P(EndlessRewardsTest, HintComesAfterTheVideoOrNotAtAll) {
    Tap("HintButton");
    Frames(3);
    EXPECT_FALSE(views->IsSpecificViewShown(FormulaPopup::IDENTIFIER))
        << "nothing is granted before the reward";
    EXPECT_EQ(ads->network->Showing().has_value(), Filled());
    WatchVideo();
    EXPECT_EQ(views->IsSpecificViewShown(FormulaPopup::IDENTIFIER), Filled());
    ExpectScreenUsable();
}

TEST_P(EndlessRewardsTest, NewElementComesAfterTheVideoOrNotAtAll) {
    probes.emplace_back(ViewIds::HIGHLIGHT_ELEMENT_POPUP);
    Korvane::ViewRegistry::I()->Register<InstantHighlight>(
        ViewIds::HIGHLIGHT_ELEMENT_POPUP, Korvane::EUILayer::Popup,
        [](engine::GameObject& root) { return root.AddComponent<InstantHighlight>(); });
    Seconds(120.5);
    ASSERT_TRUE(menu->Bubble()->IsFlying());
    const std::string offered = menu->NewElementId();
    TapAt(CentreOf(menu->Bubble()->gameObject()));
    Frames(3);
    EXPECT_FALSE(user->IsUnlocked(offered)) << "nothing is granted before the reward";
    WatchVideo();
    EXPECT_EQ(user->IsUnlocked(offered), Filled());
    ExpectScreenUsable();
}

INSTANTIATE_TEST_SUITE_P(Fill, EndlessRewardsTest, ::testing::Values(1.0, 0.0),
                         test_support::FillName);

}  // namespace
}  // namespace Varnel::testing
