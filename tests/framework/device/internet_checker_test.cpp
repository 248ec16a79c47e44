/*
 * Checks that a polling component turns reachability into status events, raised only when the
 * status changes. The fixture injects a network that tests switch by hand and records each event
 * with its unscaled time. Tests then step the runtime in tenths of a second and look at how many
 * events came and how late.
 */
#include "framework/device/internet_checker.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "framework/device/device_info.h"
#include "framework/device/network_reachability.h"

namespace Korvane {
namespace {

struct Switchable : NetworkReachability {
    bool up = false;
    bool IsReachable() override { return up; }
};

class InternetCheckerTest : public ::testing::Test {
  protected:
    static constexpr double DT = 0.1;

    // Both registrations are class-wide and point into this fixture, so the destructor has to undo
    // them before the members go away.
    InternetCheckerTest() {
        DeviceInfo::UseReachability(&network);
        token = InternetChecker::OnStatusChanged.Subscribe(
            [this](bool status) { events.emplace_back(rt.clock().UnscaledTime(), status); });
    }
    ~InternetCheckerTest() override {
        InternetChecker::OnStatusChanged.Unsubscribe(token);
        DeviceInfo::UseReachability(nullptr);
    }
    void StartChecker() { rt.CreateGameObject("InternetChecker")->AddComponent<InternetChecker>(); }

    Switchable network;
    std::vector<std::pair<double, bool>> events;
    engine::Event<bool>::Token token = 0;
    engine::Runtime rt;
};

TEST_F(InternetCheckerTest, AnOnlineDeviceReportsTrueAtTheFirstPoll) {
    network.up = true;
    StartChecker();
    // A single 0.1 second frame is enough, so the first poll does not wait out a whole interval.
    rt.Frame(DT);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].second);
    EXPECT_TRUE(InternetChecker::I()->InternetStatus());
}

TEST_F(InternetCheckerTest, AnOfflineDeviceReportsNothingUntilTheConnectionComesUp) {
    StartChecker();
    // The status starts as false, so 2.5 seconds of offline polling bring no change to report.
    rt.Advance(25, DT);
    EXPECT_TRUE(events.empty());
}

TEST_F(InternetCheckerTest, SwitchingOffAndOnGivesTwoEventsEachWithinASecond) {
    network.up = true;
    StartChecker();
    rt.Advance(5, DT);
    // Drops the initial true report, leaving only the two switches to be counted.
    events.clear();

    network.up = false;
    const double offAt = rt.clock().UnscaledTime();
    // 1.2 seconds is longer than the one second allowed for noticing the change, so a late event
    // is still recorded and then fails the time check.
    rt.Advance(12, DT);
    network.up = true;
    const double onAt = rt.clock().UnscaledTime();
    rt.Advance(12, DT);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[0].second);
    // The small margin absorbs rounding from adding up steps of 0.1.
    EXPECT_LE(events[0].first - offAt, 1.0 + 1e-9);
    EXPECT_TRUE(events[1].second);
    EXPECT_LE(events[1].first - onAt, 1.0 + 1e-9);
}

TEST_F(InternetCheckerTest, PollingGoesOnWhileTheGameIsPaused) {
    StartChecker();
    rt.clock().SetTimeScale(0.0f);
    rt.Advance(2, DT);
    network.up = true;
    // The scale is zero, so only unscaled time moves; 1.1 seconds of it span a full poll interval.
    rt.Advance(11, DT);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(InternetCheckerTest, TheSameStatusIsNotReportedAgain) {
    StartChecker();
    InternetChecker* checker = InternetChecker::I();
    // False equals the starting status and is silent. The first true raises the one event, and the
    // second repeats it without effect.
    checker->SetInternetStatus(false);
    checker->SetInternetStatus(true);
    checker->SetInternetStatus(true);
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
}  // namespace Korvane
