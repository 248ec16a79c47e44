/*
 * Gives the ad tests one fixture that joins the three ad managers to a simulated network,
 * in-memory recorders and a clock that moves only when a test steps it. SetUp installs the
 * surroundings, then the test adjusts remote values or network settings and calls PlaceManagers,
 * which creates the managers and runs the first frames. After that a test alternates between calls
 * on the managers and Step, WatchAndClose or CloseEarly. Analytics, attribution and toasts collect
 * in the fixture's members, where the test reads them back.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/prefs/preference_store.h"
#include "framework/device/device_info.h"
#include "framework/device/network_reachability.h"
#include "framework/views/system_toast.h"
#include "services/ads/ads_manager.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/google_mobile_ads_manager.h"
#include "services/ads/sim/sim_direct_ad_sdk.h"
#include "services/ads/sim/sim_mediation_sdk.h"
#include "services/ads/sim/simulated_ad_network.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/remote_config_control.h"

namespace adstest {

// The network as the tests want it: reachable unless told otherwise.
struct FakeReachability : Korvane::NetworkReachability {
    bool reachable = true;
    bool IsReachable() override { return reachable; }
};

// Keeps every analytics event and attribution call in memory, in order.
struct RecordedEvents {
    std::vector<std::pair<std::string, services::AnalyticsParameters>> analytics;
    std::vector<std::string> attribution;
    int revenueRecords = 0;

    // Returns the first parameter of each analytics event with this name, in logging order. Such
    // an event must carry at least one parameter, and the first must hold a string; one logged by
    // name alone makes at(0) throw.
    std::vector<std::string> Placements(const std::string& eventName) const {
        std::vector<std::string> out;
        for (const auto& [name, params] : analytics) {
            if (name == eventName) {
                out.push_back(std::get<std::string>(params.at(0).second));
            }
        }
        return out;
    }
    // Adds up both channels, so a name sent once to analytics and once to attribution counts as 2.
    int Count(const std::string& eventName) const {
        int n = 0;
        for (const auto& [name, params] : analytics) {
            n += name == eventName;
        }
        for (const auto& name : attribution) {
            n += name == eventName;
        }
        return n;
    }
};

// Writes through a reference into the fixture's record, because the recorder itself is handed over
// to AnalyticsManager and the test reads the events afterwards.
struct RecordingAnalytics : services::IAnalyticsService {
    explicit RecordingAnalytics(RecordedEvents& into) : events(into) {}
    void LogEvent(const std::string& name) override { events.analytics.push_back({name, {}}); }
    void LogEvent(const std::string& name, const services::AnalyticsParameters& p) override {
        events.analytics.push_back({name, p});
    }
    RecordedEvents& events;
};

struct RecordingAttribution : services::IAttributionService {
    explicit RecordingAttribution(RecordedEvents& into) : events(into) {}
    void SendEvent(const std::string& name) override { events.attribution.push_back(name); }
    // Revenue is only counted; it goes into neither list, so Count does not see it.
    void LogAdRevenue(const std::string&, const std::string&, double, const std::string&,
                      const std::vector<std::pair<std::string, std::string>>&) override {
        ++events.revenueRecords;
    }
    RecordedEvents& events;
};

// The three ad managers over the simulated network, on a hand-stepped clock: every
// load fills at once (fill 1, no latency) unless a test configures otherwise.
class AdsFixture : public ::testing::Test {
  protected:
    // Frame length in seconds. Time checks in the tests allow a few multiples of it, since an
    // event can only be noticed on a frame.
    static constexpr double DT = 0.05;

    // A directory per test name. A parameterised name contains a slash, which simply gives a
    // nested directory.
    std::filesystem::path dir = std::filesystem::path(ELEMIX_TEST_TMP) / "ads" /
                                ::testing::UnitTest::GetInstance()->current_test_info()->name();
    engine::Runtime rt;
    // The comma operator empties and recreates the directory before the store gets its path. This
    // relies on dir being declared above prefs, as members are initialised in that order.
    engine::PreferenceStore prefs{(std::filesystem::remove_all(dir),
                                   std::filesystem::create_directories(dir), dir / "prefs.json")};
    FakeReachability reachability;
    RecordedEvents events;
    std::vector<std::string> toasts;
    engine::Event<const std::string&>::Token toastToken = 0;
    services::SimulatedAdNetwork* network = nullptr;
    services::RemoteConfigControl* config = nullptr;
    services::AdsManager* ads = nullptr;
    services::GoogleMobileAdsManager* direct = nullptr;
    services::AppOpenAdManager* appOpen = nullptr;

    void SetUp() override {
        Korvane::DeviceInfo::UseReachability(&reachability);
        toastToken = Korvane::SystemToast::OnShown.Subscribe(
            [this](const std::string& text) { toasts.push_back(text); });
        config = rt.CreateGameObject("RemoteConfigControl")
                     ->AddComponent<services::RemoteConfigControl>();
        auto* analytics =
            rt.CreateGameObject("AnalyticsManager")->AddComponent<services::AnalyticsManager>();
        analytics->SetService(std::make_unique<RecordingAnalytics>(events));
        analytics->SetAttribution(std::make_unique<RecordingAttribution>(events));
        network = rt.CreateGameObject("AdNetwork")->AddComponent<services::SimulatedAdNetwork>();
        // Config() is virtual, so it is called here and not from a constructor, where a derived
        // test's override would not be used yet.
        network->Configure(Config());
    }

    // The toast event and the reachability hook outlive the fixture, and both lead back into it:
    // the lambda captures this, the hook holds the address of a member. They are detached before
    // the members go away.
    void TearDown() override {
        Korvane::SystemToast::OnShown.Unsubscribe(toastToken);
        Korvane::DeviceInfo::UseReachability(nullptr);
    }

    // The baseline that derived fixtures copy and then change in one field.
    virtual services::SimulatedAdConfig Config() const {
        services::SimulatedAdConfig c;
        c.fillRate = 1.0;
        c.loadLatency = 0.0;
        c.initDelay = 0.0;
        c.interstitialCloseDelay = 1.0;
        c.rewardedSeconds = 3.0;
        return c;
    }

    // Places the managers out of debug mode, lets them start and load.
    void PlaceManagers(int doneAds = 3, double settleSeconds = 1.0) {
        // The default count of 3 is the lowest at which breaks may show ads. It is stored before
        // the manager's first frame.
        prefs.SetInt("done_ads", doneAds);
        ads = rt.CreateGameObject("AdsManager")->AddComponent<services::AdsManager>();
        // Must be cleared before the first frame: a manager that starts in debug mode does not
        // bring up the mediation SDK.
        ads->isDebug = false;
        ads->SetPreferences(&prefs);
        direct = rt.CreateGameObject("GoogleMobileAdsManager")
                     ->AddComponent<services::GoogleMobileAdsManager>();
        direct->isDebug = false;
        appOpen =
            rt.CreateGameObject("AppOpenAdManager")->AddComponent<services::AppOpenAdManager>();
        // One second is 20 frames, enough for the SDK to start and the first ads to fill. Passing
        // 0 leaves the managers placed but not yet stepped.
        Step(settleSeconds);
    }

    // Rounds to whole frames. 0.3 / 0.05 comes out just under 6 in floating point, and a plain
    // cast would run 5 frames.
    void Step(double seconds) { rt.Advance(static_cast<int>(std::lround(seconds / DT)), DT); }

    // The player watches the full-screen ad on screen to its end and closes it.
    void WatchAndClose() {
        const auto& showing = network->Showing();
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(showing.has_value()) << "no full-screen ad on screen";
        // Waits for the later of the close button and the reward countdown, plus one frame so that
        // the limit has really passed.
        Step(std::max(network->SecondsUntilClosable(), network->RewardSecondsLeft()) + DT);
        ASSERT_TRUE(network->CloseFullScreenAd());
        // Lets the close be handled, including actions that wait 0.2 s.
        Step(0.3);
    }
    // The player closes it as soon as the close button shows.
    void CloseEarly() {
        Step(network->SecondsUntilClosable() + DT);
        ASSERT_TRUE(network->CloseFullScreenAd());
        Step(0.3);
    }
};

}  // namespace adstest
