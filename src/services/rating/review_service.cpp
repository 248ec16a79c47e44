/*
 * Answers both steps with ERROR_UNAVAILABLE inside the call itself, so a caller's completion runs
 * before its request returns; an empty completion is skipped.
 */
#include "services/rating/review_service.h"

#include "engine/log.h"

namespace services {

void DesktopReviewService::RequestReviewFlow(RequestDone done) {
    engine::Log::Info("Review: no in-app review on this platform");
    if (done) {
        done(std::nullopt, ERROR_UNAVAILABLE);
    }
}

void DesktopReviewService::LaunchReviewFlow(const ReviewTicket&, LaunchDone done) {
    if (done) {
        done(ERROR_UNAVAILABLE);
    }
}

}  // namespace services
