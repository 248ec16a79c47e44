/*
 * Tests the ads manager together with the adapter base class, using an adapter whose network is
 * played by the test. A request goes through the manager to the adapter's show method, which only
 * counts. The test then reports closing, reward or load failure through the Network methods, and
 * the base class handlers carry that back to the request's callback. Time moves only when a test
 * advances the runtime, so cool-down and retry delays are exact. A last test covers the stored
 * consent status.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "framework/ads/ads_manager.h"
#include "support/log_lines.h"

namespace Korvane::Ads {
namespace {

// A network adapter as a network's build would write it, with a network that has an ad
// ready whenever asked and reports what the test tells it to.
class ReadyAdapter : public AdsAdapterBase {
  public:
    EAdsAdapterType AdapterType() const override { return EAdsAdapterType::AppLovin; }
    // There is no SDK to wait for, so the adapter marks itself initialised straight away.
    void Init(std::shared_ptr<AdsAdapterConfig> config) override {
        AdsAdapterBase::Init(std::move(config));
        IsInitialized = true;
    }
    bool IsInterReadySDK() const override { return true; }
    bool IsRewardReadySDK() const override { return true; }
    void LoadInterSDK() override { ++interLoads; }
    void LoadRewardSDK() override { ++rewardLoads; }

    void NetworkClosesInter() { HandleInterHidden(); }
    void NetworkRewards() { HandleRewardRecieved(); }
    void NetworkClosesReward() { HandleRewardHidden(); }
    void NetworkFailsRewardLoad() { HandleRewardLoadFailed("no fill"); }

    // Counts interstitials and rewarded ads together. Showing reports nothing back, so an ad stays
    // on screen until the test closes it.
    int shows = 0;
    int interLoads = 0;
    int rewardLoads = 0;

  protected:
    void ShowInterSDK() override { ++shows; }
    void ShowRewardSDK() override { ++shows; }
};

class AdapterLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The switch is static and shared by all tests: it is off here so that requests reach the
        // adapter, and TearDown turns it on again.
        AdsManager::honourAdsOffSwitch = false;
        engine::GameObject* root = rt.CreateGameObject("Ads");
        // Nothing hands the adapter to the manager except its place under the root, so it must be
        // there with its ad types set before Init.
        adapter = rt.CreateGameObject("AppLovin", root)->AddComponent<ReadyAdapter>();
        adapter->SetAdsTypeUse(EAdsType::Inter | EAdsType::Reward);
        manager = root->AddComponent<AdsManager>();
        manager->Init();
    }
    void TearDown() override { AdsManager::honourAdsOffSwitch = true; }

    // Shows and records the outcome (-1: no answer yet).
    int Request(bool reward) {
        // The answer may come long after this method has returned, so the callback and outcomes
        // share ownership of the value. The return value is only the state right after the call;
        // later answers are read through outcomes.
        auto outcome = std::make_shared<int>(-1);
        AdsShowData data{.callback = [outcome](bool ok) { *outcome = ok ? 1 : 0; }};
        reward ? manager->ShowReward(std::move(data)) : manager->ShowInter(std::move(data));
        outcomes.push_back(outcome);
        return *outcome;
    }

    engine::Runtime rt;
    ReadyAdapter* adapter = nullptr;
    AdsManager* manager = nullptr;
    std::vector<std::shared_ptr<int>> outcomes;
};

// With the switch honoured, callers get success at once, yet no reward counts as ready although
// the adapter says it has one.
TEST_F(AdapterLayerTest, TheBuildSwitchCompletesEveryShowAtOnceAndShowsNothing) {
    AdsManager::honourAdsOffSwitch = true;
    EXPECT_EQ(Request(true), 1);
    EXPECT_EQ(Request(false), 1);
    EXPECT_FALSE(manager->IsRewardReady());
    EXPECT_EQ(adapter->shows, 0);
}

TEST_F(AdapterLayerTest, ASecondFullScreenRequestIsRefusedWhileOneShowsAndForASecondAfter) {
    EXPECT_EQ(Request(false), -1);
    EXPECT_EQ(Request(true), 0) << "while the interstitial is on screen";
    adapter->NetworkClosesInter();
    EXPECT_EQ(*outcomes[0], 1);
    EXPECT_EQ(adapter->interLoads, 1) << "reloaded after the close";
    rt.Advance(18, 0.05);  // 0.9 s
    EXPECT_EQ(Request(false), 0) << "within the second after the close";
    // 22 steps of 0.05 make 1.1 s, just past the pause. The total of 2 shows proves that the two
    // refused requests never reached the adapter.
    rt.Advance(4, 0.05);
    EXPECT_EQ(Request(false), -1);
    EXPECT_EQ(adapter->shows, 2);
}

struct RewardCase {
    const char* name;
    bool rewardedBeforeClose;
    int outcome;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RewardCase.
void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << c.name;
}

class AdapterReward : public AdapterLayerTest, public ::testing::WithParamInterface<RewardCase> {};

// Closing decides the answer: 1 if the reward was reported before it, 0 if not.
TEST_P(AdapterReward, TheCallbackSaysWhetherTheRewardWasEarned) {
    ASSERT_EQ(Request(true), -1);
    if (GetParam().rewardedBeforeClose) {
        adapter->NetworkRewards();
    }
    adapter->NetworkClosesReward();
    EXPECT_EQ(*outcomes[0], GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdapterReward,
                         ::testing::Values(RewardCase{"ClosedEarly", false, 0},
                                           RewardCase{"ClosedAfterTheReward", true, 1}),
                         [](const auto& c) { return std::string(c.param.name); });

// The first retry comes between 1.9 and 2.1 s after the failure. The count of 0 until then also
// shows that Init asked for no reward load.
TEST_F(AdapterLayerTest, FailedLoadsRetryWithTheBackOff) {
    adapter->NetworkFailsRewardLoad();
    rt.Advance(38, 0.05);  // 1.9 s
    EXPECT_EQ(adapter->rewardLoads, 0);
    rt.Advance(4, 0.05);
    EXPECT_EQ(adapter->rewardLoads, 1);
}

TEST_F(AdapterLayerTest, ConsentStatusIsKeptInTheSaveRecord) {
    int raised = 0;
    // The event is static and the lambda refers to a local, so it is unsubscribed before the test
    // ends.
    const auto token =
        AdsManager::OnConsentStatusChanged.Subscribe([&](EConsentStatus) { ++raised; });
    manager->SetConsentStatus(EConsentStatus::Yes);
    // Setting the same status again must not raise the event a second time.
    manager->SetConsentStatus(EConsentStatus::Yes);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(manager->DataChanged());
    const std::string saved = manager->GetData().dump();
    ASSERT_TRUE(manager->SetData(saved));
    EXPECT_EQ(manager->ConsentStatus(), EConsentStatus::Yes);
    engine::Log::StartCapture();
    // An unreadable record does not keep the old status: it falls back to Unknown and logs exactly
    // one error, captured here so that it can be checked.
    EXPECT_FALSE(manager->SetData("{not json"));
    EXPECT_THAT(test_support::ErrorLines(engine::Log::StopCapture()),
                ::testing::ElementsAre(::testing::HasSubstr("unreadable consent record")));
    EXPECT_EQ(manager->ConsentStatus(), EConsentStatus::Unknown);
    AdsManager::OnConsentStatusChanged.Unsubscribe(token);
}

}  // namespace
}  // namespace Korvane::Ads
