/*
 * Runs GDPRManager against the simulated consent service and checks when its form appears. Each
 * case says whether the network is reachable and whether consent is required, which goes into the
 * simulated configuration, and StartConsent then adds the manager and lets it run. A second suite
 * closes the form with and without consent to see when it returns.
 */
#include "services/ads/gdpr_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "services/ads/ads_fixture.h"
#include "services/ads/sim/sim_consent_service.h"
#include "support/log_lines.h"

namespace {

struct ConsentCase {
    const char* name;
    bool online;
    bool region;
    bool formShown;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const ConsentCase& c, std::ostream* os) {
    *os << c.name;
}

class ConsentTest : public adstest::AdsFixture, public ::testing::WithParamInterface<ConsentCase> {
  protected:
    services::SimulatedAdConfig Config() const override {
        services::SimulatedAdConfig c = AdsFixture::Config();
        c.consentRequired = GetParam().region;
        return c;
    }
    // Reachability is set before the manager is added, so that its first request already meets the
    // network state of the case.
    void StartConsent() {
        reachability.reachable = GetParam().online;
        rt.CreateGameObject("GDPRManager")->AddComponent<services::GDPRManager>();
        Step(0.3);
    }
};

TEST_P(ConsentTest, TheFormShowsOnlyWhereConsentIsRequired) {
    engine::Log::StartCapture();
    StartConsent();
    const std::string log = engine::Log::StopCapture();
    EXPECT_EQ(network->IsConsentFormShowing(), GetParam().formShown);
    const std::vector<std::string> errors = test_support::ErrorLines(log);
    if (GetParam().online) {
        EXPECT_TRUE(errors.empty()) << log;
    } else {
        EXPECT_THAT(errors, ::testing::ElementsAre(
                                ::testing::HasSubstr("Consent information update failed")));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsentTest,
                         ::testing::Values(ConsentCase{"OutsideConsentRegions", true, false, false},
                                           ConsentCase{"InAConsentRegion", true, true, true},
                                           ConsentCase{"NoNetwork", false, true, false}),
                         [](const auto& c) { return std::string(c.param.name); });

// A suite of its own, so that its test runs only with the case where a form is shown, not with all
// three cases of ConsentTest.
class ConsentRegionTest : public ConsentTest {};

TEST_P(ConsentRegionTest, AFormClosedWithoutAnAnswerComesBackUntilConsentIsGiven) {
    StartConsent();
    ASSERT_TRUE(network->IsConsentFormShowing());
    network->AnswerConsentForm(false);
    Step(0.2);
    EXPECT_TRUE(network->IsConsentFormShowing());
    // Two forms: the one closed without consent and the one that replaced it. The count must stay
    // at 2 once consent is given.
    EXPECT_EQ(network->ConsentSim().FormsShown(), 2);
    network->AnswerConsentForm(true);
    Step(0.2);
    EXPECT_FALSE(network->IsConsentFormShowing());
    EXPECT_EQ(network->ConsentSim().FormsShown(), 2);
}

INSTANTIATE_TEST_SUITE_P(Region, ConsentRegionTest,
                         ::testing::Values(ConsentCase{"InAConsentRegion", true, true, true}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
