#pragma once

#include <functional>
#include <memory>

#include "services/rating/review_service.h"

namespace services {

// Runs the store's in-app review: a ticket is requested, then the review launched with
// it. When either step fails, the game's page in the store opens instead. A flow keeps
// itself alive until its last answer, so the popup that started it may close meanwhile.
class ReviewClient {
  public:
    using ServiceFactory = std::function<std::unique_ptr<IReviewService>()>;
    using StorePageOpener = std::function<bool()>;

    // By default the platform's review service (the desktop one here) and the platform
    // bridge's store page.
    ReviewClient();
    ReviewClient(ServiceFactory makeService, StorePageOpener openStorePage);

    // A new service client per request, as the review service asks; a factory that gives
    // none gets the desktop's (no review: the store page opens).
    void StartRequestReview();

  private:
    ServiceFactory _makeService;
    StorePageOpener _openStorePage;
};

}  // namespace services
