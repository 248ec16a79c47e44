#include "game/ui/daily/daily_result_popup.h"

#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/modes/daily_mode.h"
#include "game/progress/daily_save_data.h"
#include "game/ui/challenge/challenge_exit.h"
#include "game/ui/daily/daily_look.h"
#include "game/ui/daily/daily_squares.h"
#include "game/ui/daily/daily_texts.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = DailyLook;

const std::string EMPTY;

constexpr engine::Vec2 LineBox() {
    return {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, Look::LINE_HEIGHT};
}

}  // namespace

DailyResultPopup* DailyResultPopup::Build(engine::GameObject& root) {
    auto* popup = root.AddComponent<DailyResultPopup>();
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
    popup->_home = CreateCardButton(frame, "Home", "Home", ButtonStyle::Primary, 0, 1).button;
    BindClick(*popup->_home, popup, &DailyResultPopup::OnButtonHomeClicked);
    return popup;
}

void DailyResultPopup::OnOpen() {
    BasePopup::OnOpen();
    Refresh();
}

void DailyResultPopup::Refresh() {
    const DailyMode* mode = DailyMode::OfPlayField();
    const DailySaveData* progress = DailySaveData::I();
    if (!mode || !mode->SessionData().puzzle) {
        return;
    }
    const DailyMode::Session& session = mode->SessionData();
    // The day's result: this play's, or the first one when the day was solved before.
    const DailyResult* standing = progress ? progress->ResultOn(session.date) : nullptr;
    const int tries = standing ? standing->tries : session.tries;
    const int par = standing ? standing->par : session.puzzle->par;
    if (engine::Text* score = _score.Get()) {
        score->SetText(DailyTexts::TriesAgainstPar(tries, par));
    }
    if (engine::GameObject* squares = _squares.Get()) {
        DailySquares::Fill(*squares, tries, par);
    }
    if (engine::Text* streak = _streak.Get()) {
        const int days = progress ? progress->StreakOn(session.date) : 0;
        streak->SetText(SpriteMarkup(Look::Icon::FIRE) + " " + DailyTexts::Streak(days) +
                        (progress ? ", best " + std::to_string(progress->BestStreak()) : ""));
    }
    if (engine::Text* note = _note.Get()) {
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

void DailyResultPopup::OnButtonHomeClicked() {
    ViewCalls::PlayClickSound();
    const engine::Handle<DailyResultPopup> self(this);
    ViewCalls::ShowInterstitial(
        [self] {
            if (self) {
                ChallengeExit::LeaveTo(*self, ViewIds::HOME_MENU,
                                       [] { Korvane::UIManager::I()->Close(ViewIds::DAILY_MENU); });
            }
        },
        "home_daily_result");
}

}  // namespace Varnel
