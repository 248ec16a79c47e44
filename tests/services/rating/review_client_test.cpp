// The review flow: a ticket, then the launch; any error of the review service opens the
// store page instead. The service here answers later, as a real one does.
#include "services/rating/review_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "framework/device/platform_bridge.h"

namespace {

// Holds each answer until the test gives it.
struct ScriptedReview {
    // An engaged optional means the service was asked and has not been answered yet. AnswerRequest
    // and AnswerLaunch empty it again.
    std::optional<services::IReviewService::RequestDone> request;
    std::optional<services::IReviewService::LaunchDone> launch;
    // Service calls and store page openings go into one list, so a comparison checks their order
    // as well as their presence.
    std::vector<std::string> calls;
};

class ScriptedReviewService : public services::IReviewService {
  public:
    // The script is borrowed from the fixture, so the pending callbacks and the call list outlive
    // this service.
    explicit ScriptedReviewService(ScriptedReview* script) : _script(script) {}
    void RequestReviewFlow(RequestDone done) override {
        _script->calls.push_back("request");
        _script->request = std::move(done);
    }
    void LaunchReviewFlow(const services::ReviewTicket& ticket, LaunchDone done) override {
        _script->calls.push_back("launch " + ticket.token);
        _script->launch = std::move(done);
    }

  private:
    ScriptedReview* _script;
};

class ReviewClientTest : public ::testing::Test {
  protected:
    // Both lambdas capture the fixture, and `services` counts how often the client asks for a
    // service.
    services::ReviewClient Client() {
        return services::ReviewClient(
            [this] {
                ++services;
                return std::make_unique<ScriptedReviewService>(&script);
            },
            [this] {
                script.calls.push_back("store page");
                return true;
            });
    }
    // Gives the pending answer and lets the service forget it, as the SDK does.
    void AnswerRequest(std::optional<services::ReviewTicket> ticket, int error) {
        // The request must be pending, as dereferencing an empty optional is undefined. Moving
        // from an optional leaves it engaged, so the reset is what marks the request as answered.
        // It comes before the call, so whatever the callback sets off finds the slot free.
        auto done = std::move(*script.request);
        script.request.reset();
        done(std::move(ticket), error);
    }
    void AnswerLaunch(int error) {
        auto done = std::move(*script.launch);
        script.launch.reset();
        done(error);
    }

    engine::Runtime rt;
    ScriptedReview script;
    int services = 0;
};

TEST_F(ReviewClientTest, ATicketLaunchesTheReviewAndNothingElse) {
    // The temporary client is destroyed at the end of this statement, so both answers below reach
    // callbacks whose client is gone.
    Client().StartRequestReview();  // the client may go before the answers come
    AnswerRequest(services::ReviewTicket{"t1"}, services::IReviewService::ERROR_NONE);
    AnswerLaunch(services::IReviewService::ERROR_NONE);
    // Two more frames run before the check, so a store page opened late would still show up in the
    // list.
    rt.Advance(2, 0.05);
    EXPECT_EQ(script.calls, (std::vector<std::string>{"request", "launch t1"}));
}

struct FailureCase {
    const char* name;
    // A request error and a missing ticket are separate inputs, because a request can end with
    // ERROR_NONE and still bring no ticket.
    int requestError;
    bool ticket;
    int launchError;
    std::vector<std::string> calls;
};

class ReviewFailureTest : public ReviewClientTest,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReviewFailureTest, OpensTheStorePageInstead) {
    const FailureCase& c = GetParam();
    Client().StartRequestReview();
    AnswerRequest(c.ticket ? std::optional<services::ReviewTicket>(services::ReviewTicket{"t"})
                           : std::nullopt,
                  c.requestError);
    // Without a ticket no launch was asked for, so there is no callback to answer and launchError
    // goes unused.
    if (script.launch) {
        AnswerLaunch(c.launchError);
    }
    rt.Advance(2, 0.05);
    EXPECT_EQ(script.calls, c.calls);
}

// The last argument turns each case's name into the end of the test's name, for example
// OpensTheStorePageInstead/NoTicket. GoogleTest accepts letters, digits and underscores there, and
// the names must differ.
INSTANTIATE_TEST_SUITE_P(
    Errors, ReviewFailureTest,
    ::testing::Values(FailureCase{"NoTicket", 7, false, 0, {"request", "store page"}},
                      FailureCase{"EmptyAnswer",
                                  services::IReviewService::ERROR_NONE,
                                  false,
                                  0,
                                  {"request", "store page"}},
                      FailureCase{"LaunchFails",
                                  services::IReviewService::ERROR_NONE,
                                  true,
                                  3,
                                  {"request", "launch t", "store page"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// One client makes two requests. The first is answered with an error before the second begins, and
// the factory has then run twice.
TEST_F(ReviewClientTest, EachRequestTalksToAFreshServiceClient) {
    services::ReviewClient client = Client();
    client.StartRequestReview();
    AnswerRequest(std::nullopt, 1);
    client.StartRequestReview();
    EXPECT_EQ(services, 2);
}

TEST_F(ReviewClientTest, WithoutAReviewServiceTheStorePageOpensOnce) {
    int storePages = 0;
    // Here the factory exists but returns no service, while the second client below has neither a
    // factory nor a store page opener.
    services::ReviewClient([] { return std::unique_ptr<services::IReviewService>(); },
                           [&] {
                               ++storePages;
                               return true;
                           })
        .StartRequestReview();
    services::ReviewClient(nullptr, nullptr)
        .StartRequestReview();  // neither: nothing opens, no crash
    rt.Advance(2, 0.05);
    EXPECT_EQ(storePages, 1);
}

TEST(DesktopReview, HasNoInAppReviewAndOpensAFixedStorePage) {
    std::vector<std::string> calls;
    services::DesktopReviewService desktop;
    // The callback must run before RequestReviewFlow returns, as the list is checked right after
    // with no frame in between.
    desktop.RequestReviewFlow([&](std::optional<services::ReviewTicket> ticket, int error) {
        calls.push_back(ticket ? "ticket" : "error " + std::to_string(error));
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"error -1"}));
    EXPECT_EQ(Korvane::DesktopPlatformBridge::StorePageAddress(),
              std::string("https://play.google.com/store/apps/details?id=") +
                  Korvane::PlatformBridge::APPLICATION_ID);
}

}  // namespace
