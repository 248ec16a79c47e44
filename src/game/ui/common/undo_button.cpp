/*
 * Records what leaves the play field and puts the latest removal back on a tap. Play field events
 * feed `_history` while the component is enabled, and Undo takes the last entry out and spawns its
 * pieces again. ShowState derives the button's look from `_history`, so it has to run after a
 * change of the history for the player to see it.
 */
#include "game/ui/common/undo_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/views/view_style.h"
#include "game/playfield/dot_animation_controller.h"
#include "game/playfield/element_object.h"
#include "game/playfield/game_mode_controller.h"
#include "game/ui/common/mode_screen_look.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/endless/round_button.h"

namespace Varnel {
namespace {

constexpr int UNDO_ARROW_ICON = 3199;  // ↩️ in the shared emoji sheet

// Keeps the id and the spot instead of the pointer, because the piece may be gone by the time it
// is undone. The caller must pass a piece that is still alive.
FieldUndo::Piece Snapshot(const ElementObject& piece) {
    return {piece.Id(), piece.transform().Position().XY()};
}

// A piece that was dropped on the panel lay where no piece may stay.
bool LayOnThePanel(engine::Vec2 position) {
    // Without the controller no spot counts as invalid, so Undo puts the piece back where it lay.
    const DotAnimationController* dots = DotAnimationController::I();
    return dots && dots->IsInvalidPos(position);
}

}  // namespace

UndoButton* UndoButton::Create(engine::GameObject& parent, engine::Vec2 anchor,
                               engine::Vec2 offset) {
    engine::Button* button = CreateRoundButton(parent, OBJECT_NAME, UNDO_ARROW_ICON, anchor, offset,
                                               Korvane::ViewStyle::CARD);
    // ShowState fades the whole button through this group; without it only `interactable` would
    // change.
    button->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* undo = button->gameObject()->AddComponent<UndoButton>();
    // The click holds a handle, not the raw pointer, so a tap after the component is destroyed
    // does nothing.
    const engine::Handle<UndoButton> self(undo);
    button->onClick.Subscribe([self] {
        if (UndoButton* host = self.Get()) {
            ViewCalls::PlayClickSound();
            host->Undo();
        }
    });
    undo->ShowState();
    return undo;
}

engine::Button* UndoButton::GetButton() const {
    return gameObject()->GetComponent<engine::Button>();
}

void UndoButton::OnEnable() {
    _history.Forget();
    const engine::Handle<UndoButton> self(this);
    _deleteToken = GameModeController::OnDeleteElement.Subscribe([self](ElementObject* piece) {
        if (UndoButton* host = self.Get()) {
            host->RememberOne(piece);
        }
    });
    _clearToken = GameModeController::OnClearField.Subscribe(
        [self](const std::vector<ElementObject*>& pieces) {
            if (UndoButton* host = self.Get()) {
                host->RememberClear(pieces);
            }
        });
    // A field emptied by the game (a new attempt, another mode) leaves nothing to undo.
    _resetToken = GameModeController::OnFieldReset.Subscribe([self] {
        if (UndoButton* host = self.Get()) {
            host->_history.Forget();
            host->ShowState();
        }
    });
    ShowState();
}

// What leaves the field while the button is disabled does not reach the history. The tokens come
// from OnEnable, so the two methods must stay paired.
void UndoButton::OnDisable() {
    GameModeController::OnDeleteElement.Unsubscribe(_deleteToken);
    GameModeController::OnClearField.Unsubscribe(_clearToken);
    GameModeController::OnFieldReset.Unsubscribe(_resetToken);
    _history.Forget();
}

void UndoButton::RememberOne(const ElementObject* piece) {
    if (piece) {
        _history.Remember({Snapshot(*piece)});
        ShowState();
    }
}

void UndoButton::RememberClear(const std::vector<ElementObject*>& pieces) {
    FieldUndo::Removal removal;
    for (const ElementObject* piece : pieces) {
        if (piece) {
            removal.push_back(Snapshot(*piece));
        }
    }
    // One clear is one entry: after clearing five pieces a single tap brings all five back.
    _history.Remember(std::move(removal));
    ShowState();
}

bool UndoButton::Undo() {
    GameModeController* field = GameModeController::I();
    if (!field) {
        return false;
    }
    // Taken only once the field is known to exist; otherwise the entry would be used up with
    // nowhere to spawn its pieces.
    const std::optional<FieldUndo::Removal> removal = _history.TakeLast();
    if (!removal) {
        return false;
    }
    for (const FieldUndo::Piece& piece : *removal) {
        if (LayOnThePanel(piece.position)) {
            field->SpawnElementInClearSpot(piece.id);
        } else {
            field->SpawnElement(piece.id, piece.position);
        }
    }
    ShowState();
    return true;
}

void UndoButton::ShowState() {
    if (engine::Button* button = GetButton()) {
        button->interactable = _history.CanUndo();
    }
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) {
        group->alpha = _history.CanUndo() ? 1.0f : ModeScreenLook::NOTHING_TO_UNDO_ALPHA;
    }
}

}  // namespace Varnel
