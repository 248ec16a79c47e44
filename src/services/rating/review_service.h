#pragma once

#include <functional>
#include <optional>
#include <string>

namespace services {

// The store's in-app review service, as the review flow uses it: ask for a review ticket,
// then launch the review with it. Both answer once through their completion, on the main
// thread (a phone implementation posts its SDK's answers to the main-thread dispatcher).
struct ReviewTicket {
    std::string token;
};

class IReviewService {
  public:
    // 0 is no error.
    using RequestDone = std::function<void(std::optional<ReviewTicket> ticket, int errorCode)>;
    using LaunchDone = std::function<void(int errorCode)>;

    static constexpr int ERROR_NONE = 0;
    // The platform has no in-app review service.
    static constexpr int ERROR_UNAVAILABLE = -1;

    virtual ~IReviewService() = default;
    virtual void RequestReviewFlow(RequestDone done) = 0;
    virtual void LaunchReviewFlow(const ReviewTicket& ticket, LaunchDone done) = 0;
};

// The desktop has no in-app review: every request answers ERROR_UNAVAILABLE, so the
// review flow falls back to the store page. It also stands in where a platform gives
// no review service at all.
class DesktopReviewService : public IReviewService {
  public:
    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const ReviewTicket& ticket, LaunchDone done) override;
};

}  // namespace services
