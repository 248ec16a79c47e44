#pragma once

// A screen test's ads over the simulated network: placed before the ad managers (which
// then leave their debug mode), with every load filling or none, a reachable network and
// the toasts the player was shown. The test steps time; WatchVideo plays the player
// watching a rewarded video to its end and closing it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/dev_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/device/device_info.h"
#include "framework/device/network_reachability.h"
#include "framework/views/system_toast.h"
#include "services/ads/sim/simulated_ad_network.h"

namespace test_support {

class SimulatedAds {
  public:
    static constexpr double VIDEO_SECONDS = 2.0;

    SimulatedAds(engine::Runtime& rt, double fillRate) {
        Korvane::DeviceInfo::UseReachability(&_online);
        engine::DevSettings::Set("ads", "sim");
        services::SimulatedAdConfig config;
        config.fillRate = fillRate;
        config.rewardedSeconds = VIDEO_SECONDS;
        network = rt.CreateGameObject("AdNetwork")->AddComponent<services::SimulatedAdNetwork>();
        network->Configure(config);
        _toastToken = Korvane::SystemToast::OnShown.Subscribe(
            [this](const std::string& text) { toasts.push_back(text); });
    }
    ~SimulatedAds() {
        Korvane::SystemToast::OnShown.Unsubscribe(_toastToken);
        engine::DevSettings::Set("ads", "debug");
        Korvane::DeviceInfo::UseReachability(nullptr);
    }
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;

    // Watches the video on screen (if any) to its end and closes it; `seconds` steps the
    // test's clock.
    void WatchVideo(const std::function<void(double)>& seconds) {
        if (!network->Showing()) {
            return;
        }
        seconds(VIDEO_SECONDS + 0.5);
        ASSERT_TRUE(network->CloseFullScreenAd());
        seconds(0.5);
    }

    // What the player saw of the ad afterwards: nothing left on screen, and the "not
    // ready" toast exactly when nothing filled.
    void ExpectDoneWith(bool filled) const {
        EXPECT_FALSE(network->Showing().has_value());
        if (filled) {
            EXPECT_TRUE(toasts.empty());
        } else {
            EXPECT_EQ(toasts, std::vector<std::string>{"Ads not ready yet!"});
        }
    }

    services::SimulatedAdNetwork* network = nullptr;
    std::vector<std::string> toasts;

  private:
    struct Online : Korvane::NetworkReachability {
        bool IsReachable() override { return true; }
    };
    Online _online;
    engine::Event<const std::string&>::Token _toastToken = 0;
};

// A screen test run twice over the simulated network: once with every ad filling and
// once with none (the test's parameter is the fill rate). The fixture brings the runtime
// `rt`, the views `views` and `Seconds(double)`; SetUpScreen adds what a test class needs
// before the ad SDK's first second.
template <class Fixture>
class RewardedScreenTest : public Fixture, public ::testing::WithParamInterface<double> {
  protected:
    void SetUp() override {
        ads = std::make_unique<SimulatedAds>(this->rt, this->GetParam());
        Fixture::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure()) {
            return;
        }
        SetUpScreen();
        this->Seconds(1.0);  // the SDK comes up and loads
    }
    void TearDown() override {
        Fixture::TearDown();
        ads.reset();
    }
    virtual void SetUpScreen() {}

    bool Filled() const { return this->GetParam() > 0.5; }
    void WatchVideo() {
        ads->WatchVideo([this](double seconds) { this->Seconds(seconds); });
    }
    // Nothing of the ad is left in the way: `screen` is up and takes touches again.
    void ExpectScreenUsable(const std::string& screen) {
        ads->ExpectDoneWith(Filled());
        EXPECT_TRUE(this->views->CanInteract());
        EXPECT_TRUE(this->views->IsSpecificViewShown(screen));
    }

    std::unique_ptr<SimulatedAds> ads;
};

// Names the two runs of a RewardedScreenTest.
inline std::string FillName(const ::testing::TestParamInfo<double>& fill) {
    return fill.param > 0.5 ? "EveryAdFills" : "NoAdFills";
}

}  // namespace test_support
