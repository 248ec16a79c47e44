// The endless screen's rewarded features over the simulated ad network: with every load
// filled the reward arrives after the video; with nothing to show the player gets the
// toast, nothing is granted and the screen stays usable.
#include "endless_fixture.h"
#include "engine/app/dev_settings.h"
#include "framework/device/device_info.h"
#include "framework/device/network_reachability.h"
#include "framework/views/system_toast.h"
#include "game/playfield/optional_views.h"
#include "game/ui/element/formula_popup.h"
#include "game/ui/endless/new_element_bubble.h"
#include "services/ads/ad_event_names.h"
#include "services/ads/sim/simulated_ad_network.h"

namespace Varnel::testing {
namespace {

struct Online : Korvane::NetworkReachability {
    bool IsReachable() override { return true; }
};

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

class EndlessRewardsTest : public EndlessFixture, public ::testing::WithParamInterface<double> {
  protected:
    static constexpr double VIDEO_SECONDS = 2.0;

    void SetUp() override {
        Korvane::DeviceInfo::UseReachability(&online);
        engine::DevSettings::Set("ads", "sim");
        SimulatedAdConfig sim;
        sim.fillRate = GetParam();
        sim.rewardedSeconds = VIDEO_SECONDS;
        network = rt.CreateGameObject("AdNetwork")->AddComponent<SimulatedAdNetwork>();
        network->Configure(sim);
        toastToken = Korvane::SystemToast::OnShown.Subscribe(
            [this](const std::string& text) { toasts.push_back(text); });
        EndlessFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        probes.emplace_back(FormulaPopup::IDENTIFIER);
        Korvane::ViewRegistry::I()->Register<FormulaPopup>(
            FormulaPopup::IDENTIFIER, Korvane::EUILayer::Popup, &FormulaPopup::Build);
        Seconds(1.0);  // the SDK comes up and loads
    }

    void TearDown() override {
        EndlessFixture::TearDown();
        Korvane::SystemToast::OnShown.Unsubscribe(toastToken);
        engine::DevSettings::Set("ads", "debug");
        Korvane::DeviceInfo::UseReachability(nullptr);
    }

    bool Filled() const { return GetParam() > 0.5; }

    // The player watches the video to its end and closes it (when there is one).
    void WatchVideo() {
        if (!network->Showing()) {
            return;
        }
        Seconds(VIDEO_SECONDS + 0.5);
        ASSERT_TRUE(network->CloseFullScreenAd());
        Seconds(0.5);
    }

    // Nothing of the ad is left in the way: the screen takes touches again.
    void ExpectScreenUsable() {
        EXPECT_FALSE(network->Showing().has_value());
        EXPECT_TRUE(views->CanInteract());
        EXPECT_TRUE(views->IsSpecificViewShown(EndlessMenu::IDENTIFIER));
        if (!Filled()) {
            EXPECT_EQ(toasts, std::vector<std::string>{AdEventNames::ADS_NOT_READY});
        } else {
            EXPECT_TRUE(toasts.empty());
        }
    }

    Online online;
    SimulatedAdNetwork* network = nullptr;
    std::vector<std::string> toasts;
    engine::Event<const std::string&>::Token toastToken = 0;
};

TEST_P(EndlessRewardsTest, HintComesAfterTheVideoOrNotAtAll) {
    Tap("HintButton");
    Frames(3);
    EXPECT_FALSE(views->IsSpecificViewShown(FormulaPopup::IDENTIFIER))
        << "nothing is granted before the reward";
    EXPECT_EQ(network->Showing().has_value(), Filled());
    WatchVideo();
    EXPECT_EQ(views->IsSpecificViewShown(FormulaPopup::IDENTIFIER), Filled());
    ExpectScreenUsable();
}

TEST_P(EndlessRewardsTest, NewElementComesAfterTheVideoOrNotAtAll) {
    probes.emplace_back(HIGHLIGHT_ELEMENT_POPUP);
    Korvane::ViewRegistry::I()->Register<InstantHighlight>(
        HIGHLIGHT_ELEMENT_POPUP, Korvane::EUILayer::Popup,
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
                         [](const auto& c) {
                             return std::string(c.param > 0.5 ? "AdFilled" : "NoAd");
                         });

}  // namespace
}  // namespace Varnel::testing
