#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"
#include "services/rating/review_client.h"

namespace engine {
class PreferenceStore;
}

namespace Varnel {

// Asks once per install for a rating: the player taps a star, the stars fill up to it
// 0.1 s apart (game time), and the top star starts the store's review. The popup then
// closes by itself.
class RateUsPopup : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::RATE_US_POPUP;
    // Present once the popup has been shown.
    static constexpr const char* DONE_RATE_KEY = "done_rate";
    static constexpr double STAR_STEP_SECONDS = 0.1;
    static constexpr double CLOSE_BASE_SECONDS = 0.5;
    static constexpr double CLOSE_TAIL_SECONDS = 0.15;
    // Stars above this index (0-based) start the review.
    static constexpr int REVIEW_ABOVE_INDEX = 3;

    static RateUsPopup* Build(engine::GameObject& root);

    // Whether the popup was shown before, in this install.
    static bool IsDone();
    // Tests keep the mark in their own store; null goes back to the shared one.
    static void UsePreferences(engine::PreferenceStore* prefs);

    void OnOpen() override;
    void OnChooseStar(int star);
    void RateForUs(int rateCount);
    void OnBtnCloseClicked();

    void SetReviewClient(std::shared_ptr<services::ReviewClient> client) {
        reviewClient = std::move(client);
    }
    const std::vector<engine::Handle<engine::Button>>& StarButtons() const { return btnArray; }
    // Whether star `i` shows gold.
    bool IsStarGold(size_t i) const;
    engine::Button* CloseButton() const { return _btnClose.Get(); }

  private:
    static engine::PreferenceStore& Prefs();
    engine::Routine FillStars(int star);
    engine::Routine RatingStep(int rateCount);
    void SetStar(size_t i, bool gold);

    std::vector<engine::Handle<engine::Button>> btnArray;
    std::vector<engine::Handle<engine::Text>> imgArray;
    engine::Color goldStar;
    engine::Color silverStar;
    std::shared_ptr<services::ReviewClient> reviewClient;
    int _rateCount = 0;
    engine::Handle<engine::Button> _btnClose;
    engine::RoutineHandle _rating;
};

}  // namespace Varnel
