/*
 * Runs one calendar day's crafting puzzle on the shared play field. Entering fills _session with
 * the day's puzzle and attempt. From then on a drop first goes through CanCombine, which counts
 * it, and a drop that made something goes on to OnCombineSuccess, which unlocks the result, adds
 * it to the panel and compares it with the target. Tries and finds are written both to _session
 * and, when that singleton exists, to DailySaveData, so play also works without it.
 * OnAttemptChanged tells listeners to read the session again.
 */
#include "game/modes/daily_mode.h"

#include <algorithm>

#include "engine/log.h"
#include "framework/sound/game_sound.h"
#include "game/content/define.h"
#include "game/content/view_ids.h"
#include "game/playfield/dot_animation_controller.h"
#include "game/playfield/element_object.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/optional_views.h"
#include "game/progress/daily_book.h"
#include "game/progress/daily_route.h"
#include "game/progress/daily_save_data.h"
#include "game/progress/user_data.h"

namespace Varnel {

DailyMode* DailyMode::OfPlayField() {
    GameModeController* field = GameModeController::I();
    if (!field) {
        return nullptr;
    }
    // Searches the mode list by type, so the daily mode is found even while another mode is
    // current.
    for (BaseGameMode* mode : field->GameModes()) {
        if (auto* daily = dynamic_cast<DailyMode*>(mode)) {
            return daily;
        }
    }
    return nullptr;
}

void DailyMode::OnEnter() {
    // The result is not needed here: without a puzzle the screen still opens and pieces still
    // combine, but no try is counted and nothing can be solved.
    BeginToday();
    Managers().gameManager.CurGameMode = EGameMode::Daily;
    if (GameModeController* controller = Controller()) {
        controller->ClearAll();
    }
    OptionalViews::Open(ViewIds::DAILY_MENU);
    if (DotAnimationController* dots = Dots()) {
        dots->CalcExcludePos();
        dots->InitDot();
    }
}

void DailyMode::OnExit() {
    if (GameModeController* controller = Controller()) {
        controller->ClearAll();
    }
    OptionalViews::Close(ViewIds::DAILY_MENU);
}

bool DailyMode::BeginToday() {
    // The reset also clears solved and recorded, so entering again after a win starts an unsolved
    // session, even though the tries and panel come from the stored attempt.
    _session = {};
    _session.date = Today();
    DailyBook* book = DailyBook::I();
    _session.puzzle = book ? book->PuzzleOn(_session.date) : std::nullopt;
    if (!_session.puzzle) {
        engine::Log::Error("DailyMode: no daily element for ", DateText(_session.date));
        return false;
    }
    if (DailySaveData* progress = DailySaveData::I()) {
        const DailyAttempt& attempt =
            progress->BeginAttempt(_session.date, Define::TIER_1_ELEMENTS);
        _session.tries = attempt.tries;
        _session.elements = attempt.elements;
    } else {
        _session.elements = Define::TIER_1_ELEMENTS;
    }
    engine::Log::Info("DAILY ", DateText(_session.date), " target ", _session.puzzle->targetId,
                      " par ", _session.puzzle->par, ", ", _session.tries, " tries so far");
    OnAttemptChanged.Invoke();
    return true;
}

bool DailyMode::CanCombine(ElementObject* element1, ElementObject* element2,
                           ElementObject*& resultElement) {
    // Counted before the recipes are asked, so a drop that makes nothing costs a try too: three
    // drops with one success add 3. Once the session is solved, pieces still combine but the count
    // stands still.
    if (IsDailyCurrent() && !_session.solved && _session.puzzle) {
        ++_session.tries;
        if (DailySaveData* progress = DailySaveData::I()) {
            progress->CountTry();
        }
        OnAttemptChanged.Invoke();
    }
    return CombineByCatalogue(element1, element2, resultElement);
}

const char* DailyMode::CombineSound(const ElementObject& resultElement) const {
    // This must be asked before OnCombineSuccess unlocks the result; afterwards a first find could
    // no longer be told from a known element.
    return Managers().userData.IsUnlocked(resultElement.Id()) ? Korvane::SoundPath::COMBINE
                                                              : Korvane::SoundPath::NEW_ELEMENT;
}

void DailyMode::OnCombineSuccess(ElementObject* element1, ElementObject* element2,
                                 ElementObject* resultElement) {
    if (!element1 || !element2 || !resultElement) {
        return;
    }
    const std::string& id = resultElement->Id();
    UserData& user = Managers().userData;
    if (user.UnlockNewElement(id, false)) {
        resultElement->PlaySparkleVFX();
    }
    user.SaveRecipe(id, element1->Id(), element2->Id());
    std::vector<std::string>& elements = _session.elements;
    // The panel holds each id once; making an element again neither saves it nor raises the event.
    if (std::find(elements.begin(), elements.end(), id) == elements.end()) {
        elements.push_back(id);
        if (DailySaveData* progress = DailySaveData::I()) {
            progress->AddAttemptElement(id);
        }
        OnAttemptChanged.Invoke();
    }
    // Tested outside the block above, because a resumed panel may already hold the target and
    // making it again must still solve this session.
    if (_session.puzzle && id == _session.puzzle->targetId) {
        Solve();
    }
}

void DailyMode::Solve() {
    // Lets a session be solved once. The puzzle is read below without a check, so callers must
    // have made sure there is one.
    if (_session.solved || !IsDailyCurrent()) {
        return;
    }
    _session.solved = true;
    DailySaveData* progress = DailySaveData::I();
    // Set before the result card opens, so the card can already read it from the session. It stays
    // false when there is no save data.
    _session.recorded =
        progress && progress->RecordSolved(_session.date, _session.tries, _session.puzzle->par);
    OptionalViews::Open(ViewIds::DAILY_RESULT_POPUP);
}

std::optional<HintPair> DailyMode::NextStep() const {
    DailyBook* book = DailyBook::I();
    const DailyPuzzles* puzzles = book ? book->Puzzles() : nullptr;
    if (!puzzles || !_session.puzzle) {
        return std::nullopt;
    }
    // The search starts from the current panel, so each new find can change the hint.
    return NextStepTowards(puzzles->Catalogue(), _session.elements, _session.puzzle->targetId);
}

bool DailyMode::IsDailyCurrent() const {
    return Managers().gameManager.CurGameMode == EGameMode::Daily;
}

}  // namespace Varnel
