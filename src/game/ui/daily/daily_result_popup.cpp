/*
 * Fills and runs the card that closes a daily play. Build lays out empty labels and binds the
 * buttons, and each opening calls Refresh to write the numbers in. Refresh and the share button
 * both take their figures from StandingResult, so the shared card agrees with the one on screen.
 * All of it depends on a daily mode with a puzzle on the play field: without one the card keeps
 * its earlier texts and sharing does nothing. The home button passes through an interstitial
 * before it leaves.
 */
#include "game/ui/daily/daily_result_popup.h"

#include <optional>

#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/modes/daily_mode.h"
#include "game/playfield/scene_context.h"
#include "game/progress/daily_save_data.h"
#include "game/ui/challenge/challenge_exit.h"
#include "game/ui/daily/daily_look.h"
#include "game/ui/daily/daily_squares.h"
#include "game/ui/daily/daily_texts.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/share/share_actions.h"
#include "game/ui/share/share_card.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = DailyLook;

// The text getters return references, so they need a string that outlives the call when their
// label is gone.
const std::string EMPTY;

// One text line across the card, with the padding taken off both sides.
constexpr engine::Vec2 LineBox() {
    return {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, Look::LINE_HEIGHT};
}

// The day's result that stands: this play's, or the first one `progress` keeps when the day
// was solved before. Nothing while no day is being played.
std::optional<DailyShareCard> StandingResult(const DailySaveData* progress) {
    const DailyMode* mode = DailyMode::OfPlayField();
    if (!mode || !mode->SessionData().puzzle) {
        return std::nullopt;
    }
    const DailyMode::Session& session = mode->SessionData();
    // Null without save data or without a stored result for this date, and then the session's own
    // figures are used. If the day was first solved in 4 tries and is replayed in 2, the record
    // wins and the card says 4. Tries and par are both taken from the same source.
    const DailyResult* standing = progress ? progress->ResultOn(session.date) : nullptr;
    return DailyShareCard{.date = DateText(session.date),
                          .tries = standing ? standing->tries : session.tries,
                          .par = standing ? standing->par : session.puzzle->par,
                          .streak = progress ? progress->StreakOn(session.date) : 0};
}

}  // namespace

DailyResultPopup* DailyResultPopup::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* popup = root.AddComponent<DailyResultPopup>();
    popup->_ctx = &ctx;
    const PopupFrame frame = CreatePopupFrame(root, Look::RESULT_CARD_HEIGHT, "Solved!");
    frame.title->color = Style::SUCCESS;
    popup->SetAnimator(frame.animator);
    popup->_score =
        CreateLabel(*frame.body, "Score", "", {.size = Look::RESULT_SCORE_SIZE, .bold = true}, TOP,
                    {0.0f, Look::RESULT_SCORE_TOP}, {LineBox().x, Look::RESULT_SCORE_HEIGHT});
    popup->_squares = CreateRect(*frame.body, "Squares", TOP, {0.0f, Look::RESULT_SQUARES_TOP},
                                 {LineBox().x, Look::SQUARE_SIZE});
    popup->_streak = CreateLabel(*frame.body, "Streak", "", {.size = Style::BODY_SIZE}, TOP,
                                 {0.0f, Look::RESULT_STREAK_TOP}, LineBox());
    popup->_note =
        CreateLabel(*frame.body, "Note", "",
                    {.size = Style::SMALL_SIZE, .color = Style::INK_SOFT, .wrap = true}, TOP,
                    {0.0f, Look::RESULT_NOTE_TOP}, {LineBox().x, 2.0f * Look::LINE_HEIGHT});
    popup->_home = CreateCardButton(frame, "Home", "Home", ButtonStyle::Secondary, 0, 2).button;
    popup->_share = CreateCardButton(frame, "Share", "Share", ButtonStyle::Primary, 1, 2).button;
    BindClick(*popup->_home, popup, &DailyResultPopup::OnButtonHomeClicked);
    BindClick(*popup->_share, popup, &DailyResultPopup::OnButtonShareClicked);
    return popup;
}

// Refreshing here and not in Build lets a view that is opened again show the latest result.
void DailyResultPopup::OnOpen() {
    BasePopup::OnOpen();
    Refresh();
}

void DailyResultPopup::Refresh() {
    const DailySaveData* progress = _ctx->dailySaveData;
    const std::optional<DailyShareCard> result = StandingResult(progress);
    if (!result) {
        return;
    }
    if (engine::Text* score = _score.Get()) {
        score->SetText(DailyTexts::TriesAgainstPar(result->tries, result->par));
    }
    if (engine::GameObject* squares = _squares.Get()) {
        DailySquares::Fill(*squares, result->tries, result->par);
    }
    if (engine::Text* streak = _streak.Get()) {
        // The best streak is added only when there is save data, for example "3-day streak, best
        // 7". Without it the streak is 0 and the line reads "No streak yet".
        streak->SetText(SpriteMarkup(Look::Icon::FIRE) + " " + DailyTexts::Streak(result->streak) +
                        (progress ? ", best " + std::to_string(progress->BestStreak()) : ""));
    }
    if (engine::Text* note = _note.Get()) {
        // The mode can be used without a null check because StandingResult gave a result, which it
        // does only when a daily mode exists. Keep this below the early return.
        const DailyMode::Session& session = DailyMode::OfPlayField()->SessionData();
        // Solved but not recorded marks a repeat of a day that already has its result.
        const bool again = session.solved && !session.recorded;
        note->SetText(again ? "Played again: the day's first result stands."
                            : "A new element waits tomorrow.");
    }
}

const std::string& DailyResultPopup::ScoreText() const {
    return _score ? _score->text() : EMPTY;
}

const std::string& DailyResultPopup::NoteText() const {
    return _note ? _note->text() : EMPTY;
}

// The spoiler-free card of the day's result that stands.
void DailyResultPopup::OnButtonShareClicked() {
    ViewCalls::PlayClickSound();
    // Worked out afresh on each click, so it reflects the save data of that moment.
    if (const std::optional<DailyShareCard> result = StandingResult(_ctx->dailySaveData)) {
        ShareActions::ShareDaily(*_ctx, *result);
    }
}

void DailyResultPopup::OnButtonHomeClicked() {
    ViewCalls::PlayClickSound();
    // The callback may run after the popup has been destroyed, so it holds a handle and tests it
    // first. The context pointer is copied by itself to avoid reaching it through `this`.
    const engine::Handle<DailyResultPopup> self(this);
    ViewCalls::ShowInterstitial(
        [self, ctx = _ctx] {
            if (self) {
                // The inner callback captures only the context, so closing the daily menu does not
                // depend on this popup still being alive.
                ChallengeExit::LeaveTo(*ctx, *self, ViewIds::HOME_MENU,
                                       [ctx] { ctx->views.Close(ViewIds::DAILY_MENU); });
            }
        },
        "home_daily_result");
}

}  // namespace Varnel
