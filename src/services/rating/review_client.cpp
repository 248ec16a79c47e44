/*
 * Walks one request through up to two answers and ends it in Finish, with the store page opened on
 * the way if either step fails. The flow owns the service, and the callbacks it hands to that
 * service own the flow, so a pending answer does not depend on the ReviewClient still being there.
 * An answer may come before the call that asked for it returns: with the desktop service the whole
 * chain down to Finish runs inside StartRequestReview.
 */
#include "services/rating/review_client.h"

#include <optional>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "framework/device/device_info.h"

namespace services {

namespace {

// One review request, from the ticket to the launch's answer.
struct ReviewFlow : std::enable_shared_from_this<ReviewFlow> {
    std::unique_ptr<IReviewService> reviewManager;
    std::optional<ReviewTicket> playReviewInfo;
    ReviewClient::StorePageOpener openStorePage;

    void Start() {
        auto self = shared_from_this();
        reviewManager->RequestReviewFlow([self](std::optional<ReviewTicket> ticket, int errorCode) {
            self->OnTicket(std::move(ticket), errorCode);
        });
    }

    void OnTicket(std::optional<ReviewTicket> ticket, int errorCode) {
        if (errorCode != IReviewService::ERROR_NONE || !ticket) {
            engine::Log::Info("Review: no review ticket (", errorCode, "); opening the store page");
            OpenStorePage();
            return;
        }
        // The ticket is kept in the flow because LaunchReviewFlow takes a reference and may answer
        // after this function has returned.
        playReviewInfo = std::move(ticket);
        auto self = shared_from_this();
        reviewManager->LaunchReviewFlow(*playReviewInfo,
                                        [self](int launchError) { self->OnLaunched(launchError); });
    }

    void OnLaunched(int errorCode) {
        playReviewInfo.reset();
        if (errorCode != IReviewService::ERROR_NONE) {
            engine::Log::Info("Review: the review did not launch (", errorCode,
                              "); opening the store page");
            OpenStorePage();
            return;
        }
        Finish();
    }

    void OpenStorePage() {
        if (openStorePage) {
            openStorePage();
        }
        Finish();
    }

    // The service may still be inside the call that answered: it goes a frame later.
    void Finish() {
        if (engine::Runtime* rt = engine::Runtime::Current()) {
            // The posted job does nothing but hold the flow; dropping the job lets the flow and
            // its service go.
            rt->dispatcher().Post([self = shared_from_this()] {});
        }
    }
};

}  // namespace

ReviewClient::ReviewClient()
    : ReviewClient([] { return std::make_unique<DesktopReviewService>(); },
                   [] { return Korvane::DeviceInfo::OpenStorePage(); }) {}

ReviewClient::ReviewClient(ServiceFactory makeService, StorePageOpener openStorePage)
    : _makeService(std::move(makeService)), _openStorePage(std::move(openStorePage)) {}

void ReviewClient::StartRequestReview() {
    auto flow = std::make_shared<ReviewFlow>();
    flow->reviewManager = _makeService ? _makeService() : nullptr;
    if (!flow->reviewManager) {
        // A platform without the service answers as the desktop does: no review, the
        // store page instead.
        flow->reviewManager = std::make_unique<DesktopReviewService>();
    }
    // A copy, since the client may be destroyed before the flow needs the opener.
    flow->openStorePage = _openStorePage;
    flow->Start();
}

}  // namespace services
