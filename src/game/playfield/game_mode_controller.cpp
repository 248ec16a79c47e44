/*
 * Runs the play field: it holds the game modes, spawns and removes pieces, follows hover and drag,
 * and carries out combinations. A drop ends in CombineElement, where the current mode decides and
 * the controller swaps the pair for the result. Placement works in screen pixels: piece labels,
 * the panel and covered areas become rectangles, and the move found is turned back into world
 * units. Managers are collected in Awake, and without them no mode can be entered and no piece
 * spawned. Modes, pieces and dots are held by handles, so each use checks that they still exist.
 */
#include "game/playfield/game_mode_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/current_run.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/haptics/haptics.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "framework/haptics/haptic_cues.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/sound/game_sound.h"
#include "framework/sound/sound_cues.h"
#include "game/playfield/base_game_mode.h"
#include "game/playfield/dot_animation_controller.h"
#include "game/playfield/element_object.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/physics_2d.h"
#include "game/playfield/playfield_look.h"
#include "game/playfield/utilities.h"
#include "game/progress/tried_pair_memory.h"
#include "game/progress/user_data.h"
#include "services/analytics/game_analytics.h"

namespace Varnel {
namespace {

void PlaySound(const char* path) {
    Korvane::SoundCues().PlaySFX(path);
}

void MediumHaptic() {
    Korvane::HapticCues().Haptic(Korvane::VibrationManager::EHapticType::MediumImpact);
}

}  // namespace

BaseGameMode* GameModeController::CurGameMode() const {
    return _curGameMode.Get();
}

ElementObject* GameModeController::CurDragObject() const {
    return _curDragObject.Get();
}

ElementObject* GameModeController::CurHoverObject() const {
    return _curHoverObject.Get();
}

void GameModeController::SetDots(DotAnimationController* dots) {
    _dots = dots;
}

DotAnimationController* GameModeController::Dots() const {
    return _dots.Get();
}

// Every piece that joins the field passes through here, whether spawned or combined. Being a child
// of the holder is what makes Pieces and ReturnEveryPiece find it.
void GameModeController::Adopt(ElementObject& piece) {
    piece.gameObject()->SetParent(Holder(), true);
    piece.SetField(this);
}

void GameModeController::AddGameMode(BaseGameMode* mode) {
    if (!mode) {
        return;
    }
    _gameModes.emplace_back(mode);
    // At once, so a mode can be entered before the controller's first frame; Start hands
    // every mode its controller again.
    if (_managers) {
        mode->Init(this, *_managers);
    }
}

// Modes that no longer exist are left out, so the result can be shorter than the stored list.
std::vector<BaseGameMode*> GameModeController::GameModes() const {
    std::vector<BaseGameMode*> modes;
    for (const auto& mode : _gameModes) {
        if (BaseGameMode* m = mode.Get()) {
            modes.push_back(m);
        }
    }
    return modes;
}

BaseGameMode* GameModeController::FindMode(EGameMode gameMode) const {
    for (const auto& mode : _gameModes) {
        if (BaseGameMode* m = mode.Get(); m && m->GameMode() == gameMode) {
            return m;
        }
    }
    return nullptr;
}

void GameModeController::Awake() {
    SingletonMono::Awake();
    // Emplaced: a record of references is made, never assigned.
    if (const std::optional<ModeManagers> managers = ModeManagers::FromRegistry()) {
        _managers.emplace(*managers);
    }
}

void GameModeController::Start() {
    if (!_managers) {
        return;
    }
    for (BaseGameMode* mode : GameModes()) {
        mode->Init(this, *_managers);
    }
}

void GameModeController::Update() {
    // A change noted last frame whose panel did not move is handled now.
    if (_sightPending) {
        KeepEveryPieceInSight();
    }
    NoteCameraShape();
    if (BaseGameMode* mode = CurGameMode()) {
        mode->OnUpdate();
    }
    // A release away from the piece (or a drag that began on the panel) ends here.
    if (engine::CurrentRun::input().PointerReleasedThisFrame() && IsDragging.Value()) {
        EndDragObject();
    }
}

void GameModeController::ChangeGameMode(EGameMode gameMode) {
    if (!_managers) {
        engine::Log::Error("GameModeController: a required manager is missing; entering no mode");
        return;
    }
    BaseGameMode* next = FindMode(gameMode);
    if (!next) {
        // Leaving the current mode for nothing would strand the player on a bare field.
        engine::Log::Error("GameModeController: no mode ", static_cast<int>(gameMode),
                           " on this play field; staying in the current one");
        return;
    }
    if (BaseGameMode* current = CurGameMode()) {
        // OnExit runs while the old mode is still current, and OnEnter once the new one is. Asking
        // for the mode already current leaves and enters it again.
        current->OnExit();
    }
    _curGameMode = next;
    next->OnEnter();
}

ElementObject* GameModeController::SpawnElement(const std::string& id) {
    ElementObject* piece = SpawnElement(id, RandomPosInsideBounds());
    KeepInside(piece);  // the spawn area was laid out for the screen the field began on
    return piece;
}

ElementObject* GameModeController::SpawnElementInClearSpot(const std::string& id) {
    ElementObject* piece = SpawnElement(id, RandomPosInsideBounds());
    if (!piece) {
        return nullptr;
    }
    // Measured once for all draws: the room leaves out the piece itself, and only that piece moves
    // in the loop.
    const PiecePlacement::FieldRoom room = RoomFor(*piece);
    // Random like any new piece, but only among the spots where it hides nothing.
    for (int draw = 0; draw < PlayfieldLook::CLEAR_SPOT_DRAWS; ++draw) {
        if (PiecePlacement::IsClear(LabelScreenRect(*piece), room)) {
            return piece;
        }
        const engine::Vec2 at = RandomPosInsideBounds();
        piece->transform().SetPosition({at.x, at.y, 0.0f});
        KeepInside(piece);
    }
    // The last draw leaves the loop unchecked, so it is judged here. No spot comes back when the
    // piece already lies clear or when nothing clear is within reach; in both cases it stays where
    // it is.
    if (const std::optional<engine::Vec2> spot = NearestClearSpot(*piece)) {
        piece->transform().SetPosition({spot->x, spot->y, 0.0f});
    }
    return piece;
}

ElementObject* GameModeController::SpawnElement(const std::string& id, engine::Vec2 position) {
    ElementObject* piece = _managers ? _managers->gameManager.GetPoolElementObject(id) : nullptr;
    if (!piece) {
        engine::Log::Error("GameModeController: no piece for \"", id, "\"");
        return nullptr;
    }
    piece->transform().SetPosition({position.x, position.y, 0.0f});
    // The piece is placed before it joins the field, so it is never listed at the position the
    // pool left it in.
    Adopt(*piece);
    return piece;
}

ElementObject* GameModeController::SpawnAndDragElement(const std::string& id,
                                                       engine::Vec2 position) {
    ElementObject* piece = SpawnElement(id, position);
    if (piece) {
        // Hover has to come first, because StartHoverObject ignores calls once a drag is running.
        StartHoverObject(piece);
        StartDragObject(piece);
    }
    return piece;
}

ElementObject* GameModeController::SpawnElementAtScreenPoint(const std::string& id,
                                                             engine::Vec2 screenPoint) {
    return SpawnElement(id, Utilities::ScreenToWorld(screenPoint));
}

ElementObject* GameModeController::SpawnAndDragElementAtScreenPoint(const std::string& id,
                                                                    engine::Vec2 screenPoint) {
    return SpawnAndDragElement(id, Utilities::ScreenToWorld(screenPoint));
}

void GameModeController::DeleteElement(ElementObject* elementObject) {
    if (!elementObject) {
        return;
    }
    // Listeners get the piece after it has gone back to the pool, so they must not treat it as
    // still lying on the field.
    elementObject->ReturnToPool();
    OnDeleteElement.Invoke(elementObject);
}

void GameModeController::ClearAll() {
    ReturnEveryPiece();
    OnFieldReset.Invoke();
}

void GameModeController::ClearAllByPlayer() {
    // Collected before the return, since only active children of the holder are listed. The event
    // then hands over pieces that are already back in the pool.
    const std::vector<ElementObject*> pieces = Pieces();
    ReturnEveryPiece();
    OnClearField.Invoke(pieces);
}

void GameModeController::ReturnEveryPiece() {
    engine::GameObject* holder = Holder();
    if (!holder) {
        return;
    }
    // Walks backwards because a returned piece may leave the holder and shift the children behind
    // it. With 5 children, if returning index 4 takes two away, 3 remain: index 3 is skipped and
    // the walk goes on at 2.
    for (size_t i = holder->ChildCount(); i-- > 0;) {
        if (i >= holder->ChildCount()) {
            continue;  // a return took more than one child with it
        }
        if (auto* piece = holder->Child(i)->GetComponent<ElementObject>()) {
            piece->ReturnToPool();
        }
    }
}

bool GameModeController::TryDestroyInvalidPosElement(ElementObject* elementObject) {
    // Without a dot controller no position counts as invalid, and the piece stays. The point
    // tested is the piece's own position, the centre of its emoji, not the middle of its label.
    const DotAnimationController* dots = Dots();
    if (!elementObject || !dots ||
        !dots->IsInvalidPos(elementObject->transform().Position().XY())) {
        return false;
    }
    DeleteElement(elementObject);
    return true;
}

engine::Vec2 GameModeController::RandomPosInsideBounds() const {
    if (const BoxCollider2D* area = _boxCollider2D.Get()) {
        return Utilities::RandomPosInsideBounds(area->bounds());
    }
    engine::Log::Warning("GameModeController: no spawn area; spawning at the centre");
    return {};
}

// Builds a fresh list on each call, so callers can move or return pieces while going through it.
// Inactive children of the holder are skipped.
std::vector<ElementObject*> GameModeController::Pieces() const {
    std::vector<ElementObject*> pieces;
    if (engine::GameObject* holder = Holder()) {
        for (const auto& child : holder->Children()) {
            if (auto* piece = child->GetComponent<ElementObject>();
                piece && child->activeInHierarchy()) {
                pieces.push_back(piece);
            }
        }
    }
    return pieces;
}

void GameModeController::StartHoverObject(ElementObject* elementObject) {
    if (!IsDragging.Value()) {
        _curHoverObject = elementObject;
    }
}

void GameModeController::EndHoverObject() {
    // While a drag runs the hovered piece keeps its look and stays remembered, even if the pointer
    // leaves it.
    if (_curDragObject || IsDragging.Value()) {
        return;
    }
    if (ElementObject* hovered = _curHoverObject.Get()) {
        hovered->ResetState();
    }
    _curHoverObject = nullptr;
}

void GameModeController::StartDragObject(ElementObject* elementObject) {
    if (!elementObject) {
        return;
    }
    PlaySound(Korvane::SoundPath::PICK_ELEMENT);
    // Flag and handle are both set before StartDrag, so code called from there already finds this
    // piece as the dragged one.
    IsDragging = true;
    _curDragObject = elementObject;
    elementObject->StartDrag();
}

void GameModeController::EndDragObject() {
    IsDragging = false;
    // The handle may be empty if the piece has gone meanwhile; the drag still ends, only without
    // the event. It is cleared last, so CurDragObject still answers during EndDrag and for the
    // listeners.
    if (ElementObject* piece = _curDragObject.Get()) {
        piece->EndDrag();
        OnEndDragElement.Invoke(piece);
    }
    _curDragObject = nullptr;
}

void GameModeController::CombineElement(ElementObject* element1, ElementObject* element2) {
    BaseGameMode* mode = CurGameMode();
    if (!mode || !element1 || !element2) {
        // Nothing decides what a pair makes: both pieces stay as they are.
        engine::Log::Warning("GameModeController: a drop with no game mode current");
        return;
    }
    ElementObject* result = nullptr;
    // The mode has to agree and also deliver a piece; if either is lacking, the pair stays on the
    // field and is remembered as tried.
    if (!mode->CanCombine(element1, element2, result) || !result) {
        if (TriedPairMemory* tried = TriedPairMemory::I()) {
            tried->Remember(mode->GameMode(), element1->Id(), element2->Id());
        }
        mode->OnCombineFailed(element1, element2);
        return;
    }
    MediumHaptic();
    PlaySound(mode->CombineSound(*result));
    // Read before the pair is returned, because the result takes the place of element1, the first
    // of the two.
    const engine::Vec3 position = element1->transform().Position();
    element1->ReturnToPool();
    element2->ReturnToPool();
    result->transform().SetPosition(position);
    Adopt(*result);
    result->PlayMergeVFX();
    // It pops up where the pair was, then glides off any piece it would hide.
    KeepClear(result);
    mode->OnCombineSuccess(element1, element2, result);
    // A combination needs a current mode, and a mode is entered only with the managers.
    services::GameAnalytics().LogElementUnlockEvent(
        std::to_string(_managers->userData.ElementsUnlocked().size()));
    OnCombineElement.Invoke();
}

void GameModeController::SetCoveredScreenRects(std::vector<engine::Rect> screenRects) {
    // Replaces the whole earlier list and moves nothing by itself; the new areas count from the
    // next search for a clear spot.
    _coveredScreenRects = std::move(screenRects);
}

// Works from the middle of the label, since the piece's own position is its emoji. For a piece at
// (2, 1) with MiddleX 0.5 and a label of 3 by 1, the middle is (2.5, 1) and the corners are (1,
// 0.5) and (4, 1.5). Taking minimum and absolute difference gives a proper rectangle whichever way
// the screen's y axis runs. The piece's scale is left out, so a running scale animation does not
// change the result.
engine::Rect GameModeController::LabelScreenRect(const ElementObject& piece) {
    const engine::Vec2 centre =
        piece.transform().Position().XY() + engine::Vec2{piece.MiddleX(), 0.0f};
    const engine::Vec2 half = piece.LabelSize() * 0.5f;
    const engine::Vec2 a = Utilities::WorldToScreen(centre - half);
    const engine::Vec2 b = Utilities::WorldToScreen(centre + half);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

engine::Rect GameModeController::FieldScreenRect() const {
    const engine::Camera2D& camera = Utilities::MainCamera();
    const engine::Vec2 a = Utilities::WorldToScreen(camera.ViewportToWorld({0.0f, 0.0f}));
    const engine::Vec2 b = Utilities::WorldToScreen(camera.ViewportToWorld({1.0f, 1.0f}));
    engine::Rect field{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                       std::abs(b.y - a.y)};
    // Cuts the field off at the panel's lower edge and never enlarges it. With a field from 0 to
    // 1000, a panel ending at 900 gives a height of 900, while one ending at 1200 leaves 1000.
    if (_panelScreenRect && _panelScreenRect->Bottom() > field.y) {
        field.h = std::min(field.h, _panelScreenRect->Bottom() - field.y);
    }
    return field;
}

GameModeController::CameraShape GameModeController::CurrentCameraShape() {
    const engine::Camera2D& camera = Utilities::MainCamera();
    return {camera.ScreenSize(), camera.OrthographicSize()};
}

void GameModeController::NoteCameraShape() {
    const CameraShape shape = CurrentCameraShape();
    // The first call has nothing to compare with and only records the shape. The pending flag is
    // only ever raised here, so a second call with the same shape does not lose a change still to
    // be handled.
    if (_settledShape && !(*_settledShape == shape)) {
        _sightPending = true;
    }
    _settledShape = shape;
}

void GameModeController::KeepEveryPieceInSight() {
    _sightPending = false;
    const ElementObject* dragged = CurDragObject();
    for (ElementObject* piece : Pieces()) {
        // The dragged piece follows the finger and is left alone. For the others KeepInside jumps
        // first, so that the search for a clear spot starts from a place within the field.
        if (piece != dragged) {
            KeepInside(piece);
            KeepClear(piece);
        }
    }
}

void GameModeController::KeepInside(ElementObject* piece) {
    if (!piece) {
        return;
    }
    const engine::Vec2 move =
        PiecePlacement::MoveInside(LabelScreenRect(*piece), FieldScreenRect());
    if (move.x == 0.0f && move.y == 0.0f) {
        return;
    }
    const engine::Vec2 here = piece->transform().Position().XY();
    // The move is in pixels, so it is added to the screen position and the sum converted back to
    // world units.
    const engine::Vec2 there = Utilities::ScreenToWorld(Utilities::WorldToScreen(here) + move);
    piece->transform().SetPosition({there.x, there.y, 0.0f});
}

PiecePlacement::FieldRoom GameModeController::RoomFor(const ElementObject& piece) const {
    PiecePlacement::FieldRoom room;
    room.area = FieldScreenRect();
    if (_panelScreenRect) {
        // The panel is part of the area rectangle, so it has to be blocked separately to keep
        // pieces from settling behind it.
        room.blocked.push_back(*_panelScreenRect);
    }
    room.blocked.insert(room.blocked.end(), _coveredScreenRects.begin(), _coveredScreenRects.end());
    const ElementObject* dragged = CurDragObject();
    for (const ElementObject* other : Pieces()) {
        // The piece must not block itself, and the dragged one has no fixed place yet.
        if (other != &piece && other != dragged) {
            room.pieces.push_back(LabelScreenRect(*other));
        }
    }
    return room;
}

std::optional<engine::Vec2> GameModeController::NearestClearSpot(const ElementObject& piece) const {
    const std::optional<engine::Vec2> move = PiecePlacement::NearestClearMove(
        LabelScreenRect(piece), RoomFor(piece), PlayfieldLook::CLEAR_MOVE_REACH_PX);
    // No move found and no move needed both come back as nothing, so callers simply leave the
    // piece where it lies.
    if (!move || (move->x == 0.0f && move->y == 0.0f)) {
        return std::nullopt;
    }
    const engine::Vec2 here = piece.transform().Position().XY();
    return Utilities::ScreenToWorld(Utilities::WorldToScreen(here) + *move);
}

void GameModeController::KeepClear(ElementObject* piece) {
    // An inactive piece is no longer on the field, for example after its return to the pool, and
    // must not start gliding.
    if (!piece || !piece->gameObject()->activeInHierarchy()) {
        return;
    }
    if (const std::optional<engine::Vec2> spot = NearestClearSpot(*piece)) {
        piece->EaseTo(*spot, PlayfieldLook::CLEAR_MOVE_SECONDS);
    }
}

void GameModeController::SetPanelScreenRect(std::optional<engine::Rect> screenRect) {
    // An empty value means no panel: the field then spans the whole camera view and nothing is
    // blocked for it. The value is stored before the dots recalculate and before pieces are moved,
    // as FieldScreenRect and RoomFor read it.
    _panelScreenRect = screenRect;
    if (DotAnimationController* dots = Dots()) {
        dots->CalcExcludePos();
    }
    // The screen laid out again after changing shape: now the pieces can be placed.
    NoteCameraShape();
    if (_sightPending) {
        KeepEveryPieceInSight();
    }
}

}  // namespace Varnel
