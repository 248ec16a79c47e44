// No ad opens over a popup or a tutorial: while one is on screen the collapsible banner
// stays a strip and the medium rectangle stays hidden; both come back to their usual
// ways once the screen is free again.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "framework/views/base_ui_view.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "services/ads/ad_clear_screen.h"
#include "services/ads/ads_fixture.h"

namespace {

using adstest::AdsFixture;

constexpr const char* POPUP = "Popup/ClearScreenTestPopup";

enum class OnScreen { Nothing, Popup, Tutorial, HiddenTutorial };

struct ClearCase {
    const char* name;
    OnScreen shown;
    bool adsMayOpen;
};

void PrintTo(const ClearCase& c, std::ostream* os) {
    *os << c.name;
}

class AdClearScreenTest : public AdsFixture {
  protected:
    void SetUp() override {
        AdsFixture::SetUp();
        views = rt.CreateGameObject("UIManager")->AddComponent<Korvane::UIManager>();
        Korvane::ViewRegistry::I()->Register<Korvane::BaseUIView>(
            POPUP, Korvane::EUILayer::Popup,
            [](engine::GameObject& root) { return root.AddComponent<Korvane::BaseUIView>(); });
        PlaceManagers();
    }

    // A tutorial step over the screen, as the home and endless screens build theirs.
    engine::GameObject* ShowTutorial(bool active) {
        engine::GameObject* panel = rt.CreateGameObject("TutorialPanel");
        panel->AddComponent<services::KeepsScreenClearOfAds>();
        Step(DT);
        panel->SetActive(active);
        return panel;
    }
    void Show(OnScreen shown) {
        switch (shown) {
            case OnScreen::Nothing:
                break;
            case OnScreen::Popup:
                views->Open(POPUP);
                break;
            case OnScreen::Tutorial:
            case OnScreen::HiddenTutorial:
                ShowTutorial(shown == OnScreen::Tutorial);
                break;
        }
    }
    bool BannerExpanded() const { return network->DirectSim().Banner().expanded; }
    bool MrecVisible() const {
        const services::SimMediationSdk::AdView* mrec = network->MediationSim().MRecView();
        return mrec && mrec->Visible();
    }
    // The banner and rectangle as a screen asks for them, and both opened.
    void OpenBannerAndRectangle() {
        direct->LoadBannerAds(false);
        Step(0.2);
        ads->ShowMRECsBottom();
        Step(DT);
        ASSERT_TRUE(BannerExpanded());
        ASSERT_TRUE(MrecVisible());
    }

    Korvane::UIManager* views = nullptr;
};

class AdClearScreenCases : public AdClearScreenTest,
                           public ::testing::WithParamInterface<ClearCase> {
    services::SimulatedAdConfig Config() const override {
        services::SimulatedAdConfig c = AdClearScreenTest::Config();
        c.loadLatency = 0.3;  // the rectangle shows while the banner loads
        return c;
    }
};

TEST_P(AdClearScreenCases, AdsAskedForOpenOnlyOverAFreeScreen) {
    Show(GetParam().shown);
    Step(DT);
    EXPECT_EQ(services::AdClearScreen::MustStayClear(), !GetParam().adsMayOpen);
    direct->LoadBannerAds(true);  // as a popup asks when it opens
    Step(DT);
    EXPECT_EQ(MrecVisible(), GetParam().adsMayOpen);
    Step(0.5);
    EXPECT_TRUE(network->DirectSim().Banner().visible) << "the banner strip shows either way";
    EXPECT_EQ(BannerExpanded(), GetParam().adsMayOpen);
}

INSTANTIATE_TEST_SUITE_P(Screens, AdClearScreenCases,
                         ::testing::Values(ClearCase{"NothingOpen", OnScreen::Nothing, true},
                                           ClearCase{"APopupOpen", OnScreen::Popup, false},
                                           ClearCase{"ATutorialShown", OnScreen::Tutorial, false},
                                           ClearCase{"ATutorialHidden", OnScreen::HiddenTutorial,
                                                     true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(AdClearScreenTest, APopupOpeningOverOpenAdsClosesThemTheSameFrame) {
    OpenBannerAndRectangle();
    views->Open(POPUP);
    Step(DT);
    EXPECT_FALSE(BannerExpanded());
    EXPECT_FALSE(MrecVisible());
    Step(0.5);
    EXPECT_TRUE(network->DirectSim().Banner().visible) << "a strip took the banner's place";
    EXPECT_FALSE(BannerExpanded());
}

TEST_F(AdClearScreenTest, ABannerStillLoadingWhenATutorialShowsStaysAStrip) {
    services::SimulatedAdConfig slow = Config();
    slow.loadLatency = 1.0;
    network->Configure(slow);
    direct->LoadBannerAds(false);
    Step(0.3);
    ShowTutorial(true);
    Step(0.8);  // it loads, and a strip is asked for in its place
    EXPECT_FALSE(BannerExpanded());
    EXPECT_TRUE(network->MediationSim().BannerView()->Visible()) << "the strip meanwhile";
    Step(1.0);
    EXPECT_TRUE(network->DirectSim().Banner().visible);
    EXPECT_FALSE(BannerExpanded());
}

TEST_F(AdClearScreenTest, ACollapsedBannerIsLeftAloneWhenAPopupOpens) {
    OpenBannerAndRectangle();
    const int loads = network->DirectSim().BannerLoadRequests();
    network->DirectSim().CollapseBanner();  // the player's collapse button
    Step(DT);
    EXPECT_FALSE(direct->IsBannerExpanded());
    views->Open(POPUP);
    Step(0.5);
    EXPECT_EQ(network->DirectSim().BannerLoadRequests(), loads) << "no reload for a strip";
}

}  // namespace
