// The rating popup on the hand-stepped clock: the stars fill 0.1 s apart, the top star
// starts the review, the popup closes itself, and it is marked shown on opening.
#include "game/ui/popups/rate_us_popup.h"

#include <memory>

#include "popup_fixture.h"

namespace Varnel::testing {
namespace {

// A review service that answers nothing and counts the requests.
class CountingReviewService : public services::IReviewService {
  public:
    explicit CountingReviewService(int* requests) : _requests(requests) {}
    void RequestReviewFlow(RequestDone) override { ++*_requests; }
    void LaunchReviewFlow(const services::ReviewTicket&, LaunchDone) override {}

  private:
    int* _requests;
};

class RateUsPopupTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        prefs.DeleteAll();
        RateUsPopup::UsePreferences(&prefs);
        popup = OpenSettled<RateUsPopup>(RateUsPopup::IDENTIFIER);
        ASSERT_NE(popup, nullptr);
        popup->SetReviewClient(std::make_shared<services::ReviewClient>(
            [this] { return std::make_unique<CountingReviewService>(&requests); },
            [this] { return ++storePages > 0; }));
    }
    void TearDown() override {
        RateUsPopup::UsePreferences(nullptr);
        PopupFixture::TearDown();
    }

    // Taps star `i` (0-based); the clock then stands at the tap.
    void Choose(int i) { Click(popup->StarButtons()[i].Get()); }
    std::string Stars() const {
        std::string stars;
        for (size_t i = 0; i < popup->StarButtons().size(); ++i) {
            stars += popup->IsStarGold(i) ? '*' : '.';
        }
        return stars;
    }

    RateUsPopup* popup = nullptr;
    int requests = 0;
    int storePages = 0;
};

TEST_F(RateUsPopupTest, OpeningMarksThePopupShownWithEveryStarEmpty) {
    EXPECT_TRUE(prefs.HasKey(RateUsPopup::DONE_RATE_KEY));
    EXPECT_TRUE(RateUsPopup::IsDone());
    EXPECT_EQ(Stars(), ".....");
}

TEST_F(RateUsPopupTest, TheFifthStarFillsTheRowStartsTheReviewAndClosesAt1_55) {
    Choose(4);
    EXPECT_EQ(Stars(), "*....");
    Seconds(0.25);
    EXPECT_EQ(Stars(), "***..");
    Seconds(0.15);
    EXPECT_EQ(Stars(), "*****");
    EXPECT_EQ(requests, 0) << "the review waits for the last star's step";
    Seconds(0.15);
    EXPECT_EQ(requests, 1);
    Seconds(0.95);  // 1.5 s
    EXPECT_TRUE(IsShown(RateUsPopup::IDENTIFIER));
    Seconds(0.1);
    EXPECT_FALSE(IsShown(RateUsPopup::IDENTIFIER));
    EXPECT_EQ(storePages, 0);
}

TEST_F(RateUsPopupTest, TheFirstStarOnlyClosesThePopupAt1_15) {
    Choose(0);
    Seconds(0.45);
    EXPECT_EQ(Stars(), "*....");
    Seconds(0.65);  // 1.1 s
    EXPECT_TRUE(IsShown(RateUsPopup::IDENTIFIER));
    Seconds(0.1);
    EXPECT_FALSE(IsShown(RateUsPopup::IDENTIFIER));
    EXPECT_EQ(requests, 0);
}

TEST_F(RateUsPopupTest, ClosingAtOnceStillCountsAsShown) {
    Click(popup->CloseButton());
    EXPECT_FALSE(IsShown(RateUsPopup::IDENTIFIER));
    EXPECT_TRUE(RateUsPopup::IsDone());
}

}  // namespace
}  // namespace Varnel::testing
