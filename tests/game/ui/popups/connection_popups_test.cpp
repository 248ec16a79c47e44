/*
 * Checks the two ways the game reports a lost connection, with a switchable network and a counting
 * phone in place of the device. The popup is opened and closed by a handler on the checker's
 * status event, so those tests wait for a poll. The banner needs no checker poll and follows the
 * network within a frame. The OK button of each leads to the Wi-Fi settings while offline, and a
 * failure there must be logged and leave the view showing.
 */
#include <gtest/gtest.h>

#include "device_stand_ins.h"
#include "engine/log.h"
#include "framework/device/internet_checker.h"
#include "game/ui/popups/no_internet_popup.h"
#include "game/ui/popups/popup_internet_connection.h"
#include "popup_fixture.h"

namespace Varnel {
namespace {

using Answer = testing::CountingBridge::Answer;

class ConnectionPopupsTest : public testing::PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it is checked
        // here before the runtime is used.
        if (HasFatalFailure()) {
            return;
        }
        checker = rt.CreateGameObject("InternetChecker")->AddComponent<Korvane::InternetChecker>();
        sceneContext.emplace(testing::PlaceSceneContext(rt));  // now with the checker
    }
    void TearDown() override {
        // The event is static and outlives the test, while the handler captures this fixture. Left
        // subscribed, it would be called on a destroyed object by a later test.
        Korvane::InternetChecker::OnStatusChanged.Unsubscribe(handlerToken);
        PopupFixture::TearDown();
    }

    // What start-up does with connectivity changes: the popup opens when the connection
    // goes and closes when it returns.
    void FollowConnectivityAsStartUpDoes() {
        handlerToken = Korvane::InternetChecker::OnStatusChanged.Subscribe([this](bool online) {
            if (online) {
                views->Close(NoInternetPopup::IDENTIFIER, false);
            } else {
                views->Open(NoInternetPopup::IDENTIFIER);
            }
        });
    }
    // Past the checker's next poll (real time).
    void NextPoll() {
        // Waits a tenth of a second beyond the poll interval, frame by frame, so at least one poll
        // falls inside the wait.
        for (double t = 0.0; t < Korvane::InternetChecker::POLL_SECONDS + 0.1; t += DT) {
            Frame();
        }
    }
    // Null while the popup isn't shown, so tests use it both to look for the popup and to reach
    // its button.
    NoInternetPopup* Popup() const {
        Korvane::BaseUIView* view = nullptr;
        views->IsSpecificViewShown(NoInternetPopup::IDENTIFIER, view);
        return dynamic_cast<NoInternetPopup*>(view);
    }

    // Being a member, this is installed before SetUp creates the checker, so the checker never
    // sees the real device's network.
    testing::DeviceStandIns device;
    Korvane::InternetChecker* checker = nullptr;
    engine::Event<bool>::Token handlerToken = 0;
};

TEST_F(ConnectionPopupsTest, LosingTheConnectionOpensThePopupAndGettingItBackClosesIt) {
    FollowConnectivityAsStartUpDoes();
    NextPoll();
    EXPECT_TRUE(checker->InternetStatus());
    EXPECT_EQ(Popup(), nullptr) << "an online start shows nothing";

    device.network.online = false;
    NextPoll();
    ASSERT_NE(Popup(), nullptr);
    Settle();
    Click(Popup()->OkButton());
    EXPECT_EQ(device.bridge.opened, 1);
    // OK only asks for the settings; closing is left to the connectivity handler once the network
    // is back.
    EXPECT_NE(Popup(), nullptr) << "ok while offline leaves the popup open";

    device.network.online = true;
    NextPoll();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(device.bridge.opened, 1);
}

TEST_F(ConnectionPopupsTest, OkAfterTheConnectionReturnedClosesThePopup) {
    NextPoll();
    views->Open(NoInternetPopup::IDENTIFIER);
    Settle();
    // The network has been online throughout, so OK closes the popup itself and doesn't go to the
    // settings. No handler is subscribed in this test that could have closed it.
    Click(Popup()->OkButton());
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(device.bridge.opened, 0);
}

TEST_F(ConnectionPopupsTest, WifiSettingsThatCannotOpenAreLoggedAndThePopupStays) {
    device.network.online = false;
    for (Answer answer : {Answer::Refuses, Answer::Throws}) {
        device.bridge.answer = answer;
        views->Open(NoInternetPopup::IDENTIFIER);
        Settle();
        engine::Log::StartCapture();
        Click(Popup()->OkButton());
        EXPECT_NE(engine::Log::StopCapture().find("Wi-Fi settings"), std::string::npos);
        ASSERT_NE(Popup(), nullptr);
        // Closed by hand so the second answer is tried on a newly opened popup.
        views->Close(NoInternetPopup::IDENTIFIER);
    }
    // The count goes up before the bridge refuses or throws, so it counts attempts: one for each
    // answer.
    EXPECT_EQ(device.bridge.opened, 2);
}

TEST_F(ConnectionPopupsTest, TheBannerFollowsReachabilityAndItsOkNeverChangesIt) {
    PopupInternetConnection* banner =
        PopupInternetConnection::Create(*views->LayerContainer(Korvane::EUILayer::AlwaysOnTop));
    Frame();
    EXPECT_FALSE(banner->isShow);
    EXPECT_FALSE(banner->Content()->activeSelf());

    device.network.online = false;
    Frame();
    EXPECT_TRUE(banner->isShow);
    EXPECT_TRUE(banner->Content()->activeSelf());

    device.bridge.answer = Answer::Throws;
    engine::Log::StartCapture();
    Click(banner->OkButton());
    EXPECT_NE(engine::Log::StopCapture().find("Wi-Fi settings"), std::string::npos);
    EXPECT_EQ(device.bridge.opened, 1);
    // The banner follows reachability alone, so pressing OK while still offline must not hide it.
    EXPECT_TRUE(banner->isShow);

    device.network.online = true;
    Frame();
    EXPECT_FALSE(banner->isShow);
    EXPECT_FALSE(banner->Content()->activeSelf());
}

}  // namespace
}  // namespace Varnel
