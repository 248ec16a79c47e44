/*
 * Builds a card with a row of five tappable stars and drives what a tap sets off. Build wires each
 * star to OnChooseStar, which starts FillStars as a routine; that repaints the stars one step at a
 * time and then awaits RatingStep, which may ask for a review, waits and closes the popup. The
 * running routine is kept in _rating so that a new tap can replace it. Star numbers passed between
 * the methods are 0-based.
 */
#include "game/ui/popups/rate_us_popup.h"

#include "engine/core/if_alive.h"
#include "engine/prefs/preference_store.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/popups/popups_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr int STAR_COUNT = 5;
constexpr const char* STAR = "\u2605";

// Null stands for the shared store, which Prefs resolves on each call. Returned by reference so
// that UsePreferences can replace the pointer; the store isn't owned, so it must live for as long
// as it is set here.
engine::PreferenceStore*& PrefsInUse() {
    static engine::PreferenceStore* used = nullptr;
    return used;
}

}  // namespace

RateUsPopup* RateUsPopup::Build(engine::GameObject& root) {
    auto* popup = root.AddComponent<RateUsPopup>();
    popup->goldStar = PopupsLook::RATE_STAR_ON;
    popup->silverStar = PopupsLook::RATE_STAR_OFF;
    popup->reviewClient = std::make_shared<services::ReviewClient>();
    PopupFrame frame = CreatePopupFrame(root, PopupsLook::RATE_CARD_HEIGHT, "Enjoying Elemix?");
    popup->SetAnimator(frame.animator);
    CreateLabel(*frame.body, "Message", "Tap a star to rate the game.",
                {.size = Style::BODY_SIZE, .color = Style::INK_SOFT, .wrap = true}, TOP,
                {0.0f, 20.0f}, {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, 120.0f});
    const float row =
        STAR_COUNT * PopupsLook::RATE_STAR_SIZE + (STAR_COUNT - 1) * PopupsLook::RATE_STAR_GAP;
    for (int i = 0; i < STAR_COUNT; ++i) {
        // Centre of star i, with the row centred on 0. Were a star 100 wide and the gap 20, the
        // row would be 580 and the centres would run from -290 + 50 = -240 in steps of 120 up to
        // 240.
        const float x = -row * 0.5f + PopupsLook::RATE_STAR_SIZE * 0.5f +
                        i * (PopupsLook::RATE_STAR_SIZE + PopupsLook::RATE_STAR_GAP);
        engine::GameObject* go = CreateRect(
            *frame.body, "Star" + std::to_string(i + 1), TOP, {x, PopupsLook::RATE_STARS_TOP},
            {PopupsLook::RATE_STAR_SIZE, PopupsLook::RATE_STAR_SIZE});
        AddBox(*go, engine::Color{0, 0, 0, 0});
        auto* button = go->AddComponent<engine::Button>();
        button->pressScale = 0.9f;
        engine::Text* star = CreateLabel(*go, "Image", STAR,
                                         {.size = PopupsLook::RATE_STAR_SIZE,
                                          .color = PopupsLook::RATE_STAR_OFF,
                                          .autoSize = false},
                                         CENTER, {0.0f, 0.0f},
                                         {PopupsLook::RATE_STAR_SIZE, PopupsLook::RATE_STAR_SIZE});
        popup->btnArray.emplace_back(button);
        popup->imgArray.emplace_back(star);
        // The click holds a handle, not the bare pointer, so a tap can't reach a popup that is
        // gone; i is captured by value because the loop variable ends with the loop.
        engine::Handle<RateUsPopup> self(popup);
        button->onClick.Subscribe(
            engine::IfAlive(self, [i](RateUsPopup& live) { live.OnChooseStar(i); }));
    }
    popup->_btnClose =
        CreateCardButton(frame, "Close", "Not now", ButtonStyle::Secondary, 0, 1).button;
    BindClick(*popup->_btnClose, popup, &RateUsPopup::OnBtnCloseClicked);
    return popup;
}

engine::PreferenceStore& RateUsPopup::Prefs() {
    engine::PreferenceStore* prefs = PrefsInUse();
    return prefs ? *prefs : engine::PreferenceStore::Shared();
}

bool RateUsPopup::IsDone() {
    // Only the key's presence counts, so the 0 that OnOpen stores already means done.
    return Prefs().HasKey(DONE_RATE_KEY);
}

void RateUsPopup::UsePreferences(engine::PreferenceStore* prefs) {
    PrefsInUse() = prefs;
}

void RateUsPopup::OnOpen() {
    // Marked before anything else: the popup is asked for once per install, whatever
    // happens next.
    Prefs().SetInt(DONE_RATE_KEY, 0);
    Prefs().Save();
    BasePopup::OnOpen();
    _rateCount = 0;
    ViewCalls::LoadBannerAds(true);
    // An earlier opening may have left stars gold, so each one goes back to silver.
    for (size_t i = 0; i < imgArray.size(); ++i) {
        SetStar(i, false);
    }
}

void RateUsPopup::OnChooseStar(int star) {
    ViewCalls::PlayClickSound();
    // A second tap starts over rather than closing the popup twice.
    StopRoutine(_rating);
    _rating = StartRoutine(FillStars(star));
}

// Steps through all the stars, not just those up to the pick, so filling takes 5 * 0.1 = 0.5 s for
// any choice. Those past the pick are painted silver, which clears the gold of an earlier, higher
// tap.
engine::Routine RateUsPopup::FillStars(int star) {
    _rateCount = star;
    for (size_t j = 0; j < imgArray.size(); ++j) {
        SetStar(j, static_cast<int>(j) <= star);
        co_await engine::WaitForSeconds{STAR_STEP_SECONDS};
    }
    co_await RatingStep(_rateCount);
}

// Goes straight to the review and closing step without repainting the stars, in place of any
// routine still under way.
void RateUsPopup::RateForUs(int rateCount) {
    StopRoutine(_rating);
    _rating = StartRoutine(RatingStep(rateCount));
}

engine::Routine RateUsPopup::RatingStep(int rateCount) {
    // With the limit at 3 only index 4, the fifth star, gets here. Without a client the review is
    // skipped but the popup still closes.
    if (rateCount > REVIEW_ABOVE_INDEX && reviewClient) {
        reviewClient->StartRequestReview();
    }
    // A higher pick stays up longer: index 4 waits 4 * 0.1 + 0.5 = 0.9 s and index 0 waits 0.5 s,
    // both before the 0.15 s tail.
    co_await engine::WaitForSeconds{rateCount * STAR_STEP_SECONDS + CLOSE_BASE_SECONDS};
    co_await engine::WaitForSeconds{CLOSE_TAIL_SECONDS};
    CloseSelf(false);
    ViewCalls::HideMRECs();
}

void RateUsPopup::OnBtnCloseClicked() {
    ViewCalls::PlayClickSound();
    CloseSelf(false);
}

void RateUsPopup::SetStar(size_t i, bool gold) {
    if (i < imgArray.size()) {
        if (engine::Text* star = imgArray[i].Get()) {
            star->color = gold ? goldStar : silverStar;
        }
    }
}

bool RateUsPopup::IsStarGold(size_t i) const {
    // An index out of range or a label that is gone reads as not gold.
    const engine::Text* star = i < imgArray.size() ? imgArray[i].Get() : nullptr;
    return star && star->color == goldStar;
}

}  // namespace Varnel
