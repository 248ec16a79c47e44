/*
 * Runs the drag-and-combine tutorial as two looping hand animations, chosen by whether a target
 * piece is known. Init supplies the positions and starts the first loop; from then on the
 * playfield's static events drive it. A drop or a deletion updates the target and restarts the
 * matching phase through PlayTutorialPart, and a combination closes the view and opens the next
 * tutorial. The target is held by a weak handle and checked for activity too, because pieces
 * return to a pool.
 */
#include "game/ui/tutorial/tutorial_combine_element_popup.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "framework/views/ui_manager.h"
#include "game/playfield/element_object.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/scene_context.h"
#include "game/playfield/utilities.h"
#include "game/ui/tutorial/tutorial_library_popup.h"
#include "game/ui/tutorial/tutorial_look.h"

namespace Varnel {
namespace {

constexpr const char* FIRST_PHASE_TEXT = "Drag an element onto the field";
constexpr const char* SECOND_PHASE_TEXT = "Now drop another element on it";

// Not clamped: t = 0 gives a, t = 1 gives b. From (0, 0) to (4, 2), t = 0.25 gives (1, 0.5).
engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

TutorialCombineElementPopup* TutorialCombineElementPopup::Build(engine::GameObject& root,
                                                                const SceneContext& ctx) {
    auto* view = root.AddComponent<TutorialCombineElementPopup>();
    view->_ctx = &ctx;
    view->SetUnique(true);
    view->_txtCaption = TutorialLook::CreateCaption(root, "Caption", FIRST_PHASE_TEXT,
                                                    TutorialLook::COMBINE_CAPTION_TOP,
                                                    TutorialLook::COMBINE_CAPTION_WIDTH);
    engine::Text* hand = TutorialLook::CreateHand(root, "Hand");
    view->_tfHand = hand->gameObject();
    view->_imgHand = hand;
    return view;
}

// The positions have to be stored before the animation starts, since both phases read them when
// they are set up.
void TutorialCombineElementPopup::Init(engine::Vec2 startPos_1, engine::Vec2 startPos_2,
                                       engine::Vec2 endPos) {
    _startPos_1 = startPos_1;
    _startPos_2 = startPos_2;
    _endPos_1 = endPos;
    PlayTutorialPart();
}

// The events are static and the handlers capture `this`, so each subscription made here is paired
// with an Unsubscribe in OnDisable. Without that, an event could call into a view that is gone.
void TutorialCombineElementPopup::OnEnable() {
    _endDragToken = GameModeController::OnEndDragElement.Subscribe(
        [this](ElementObject* piece) { OnEndDragElement(piece); });
    _deleteToken = GameModeController::OnDeleteElement.Subscribe(
        [this](ElementObject* piece) { OnDeleteElement(piece); });
    _combineToken = GameModeController::OnCombineElement.Subscribe([this] { OnCombineElement(); });
}

void TutorialCombineElementPopup::OnDisable() {
    GameModeController::OnEndDragElement.Unsubscribe(_endDragToken);
    GameModeController::OnDeleteElement.Unsubscribe(_deleteToken);
    GameModeController::OnCombineElement.Unsubscribe(_combineToken);
    KillAnimations();
}

// Both animations are stopped first, so two of them cannot pull at the hand together after a
// change of phase. The alpha is put back to 1 because the first phase may have been stopped in the
// middle of its fade, and the second phase does not touch alpha.
void TutorialCombineElementPopup::PlayTutorialPart() {
    KillAnimations();
    if (_imgHand) {
        _imgHand->color = _imgHand->color.WithAlpha(1.0f);
    }
    if (_targetElementObject) {
        PlaySecondPhase();
    } else {
        PlayFirstPhase();
    }
    ShowCaption();
}

float TutorialCombineElementPopup::HandAlpha() const {
    return _imgHand ? _imgHand->color.Alpha() : 0.0f;
}

ElementObject* TutorialCombineElementPopup::TargetElement() const {
    return _targetElementObject.Get();
}

// The first piece that stays on the field becomes the target and remains so over later drops. The
// stale target is dropped before the new piece is looked at, so that one drop can replace it. The
// animation restarts in either case.
void TutorialCombineElementPopup::OnEndDragElement(ElementObject* piece) {
    // A target cleared off the field without a deletion (the clear button) is forgotten,
    // or the hand would point at an empty spot from now on.
    engine::Vec2 unused;
    if (_targetElementObject && !TargetPosition(unused)) {
        _targetElementObject.Reset();
    }
    // A piece merged or deleted by this drop is back in its pool, inactive.
    if (!_targetElementObject && piece && piece->gameObject()->activeInHierarchy()) {
        _targetElementObject = piece;
    }
    PlayTutorialPart();
}

// Deleting some other piece leaves target and animation alone. The null check comes first, as a
// null piece would otherwise match an empty handle.
void TutorialCombineElementPopup::OnDeleteElement(ElementObject* piece) {
    if (!piece || _targetElementObject.Get() != piece) {
        return;
    }
    _targetElementObject.Reset();
    PlayTutorialPart();
}

void TutorialCombineElementPopup::OnCombineElement() {
    CloseSelf(false);
    _ctx->views.Open(TutorialLibraryPopup::IDENTIFIER);
}

void TutorialCombineElementPopup::KillAnimations() {
    _tweener.Kill();
    _sequence.Kill();
}

// The hand slides from the first tile to the field's centre, fades, and starts again.
void TutorialCombineElementPopup::PlayFirstPhase() {
    SetHandWorld(_startPos_1);
    // The tween callbacks hold a weak handle instead of `this`, so a tick after the view's end
    // finds nothing and does no harm to it.
    engine::Handle<TutorialCombineElementPopup> self(this);
    auto move = engine::DOVec2(
        _tfHand.Get(), [self] { return self ? self->_handWorld : engine::Vec2{}; },
        engine::IfAlive(self, &TutorialCombineElementPopup::SetHandWorld), _endPos_1, MOVE_SECONDS);
    auto fade = engine::DOFade(
        _tfHand.Get(), [self] { return self ? self->HandAlpha() : 0.0f; },
        [self](float alpha) {
            if (self && self->_imgHand) {
                self->_imgHand->color = self->_imgHand->color.WithAlpha(alpha);
            }
        },
        0.0f, FADE_SECONDS);
    auto sequence = engine::NewSequence();
    // The slide takes seconds 0 to 2 and the fade 2 to 2.5, so one loop lasts 2.5 seconds.
    sequence->Insert(0.0, move).Insert(MOVE_SECONDS, fade);
    sequence->SetTarget(_tfHand.Get());
    sequence->SetLoops(-1, engine::LoopType::Restart);
    _sequence = sequence->Handle();
}

// The hand slides from the second tile to the target piece. Each loop heads for where the
// piece is when the loop begins, so the hand follows a piece that was moved.
void TutorialCombineElementPopup::PlaySecondPhase() {
    SetHandWorld(_startPos_2);
    _loopIndex = 0;
    // Without a usable target the hand heads for the end point of the first phase.
    if (!TargetPosition(_loopEnd)) {
        _loopEnd = _endPos_1;
    }
    engine::Handle<TutorialCombineElementPopup> self(this);
    // The tween runs a plain 0 to 1 progress instead of a position, because its end point may
    // change between loops. Getter and setter share the value, which lives as long as either of
    // them.
    auto progress = std::make_shared<float>(0.0f);
    auto tween = engine::DOFloat(
        _tfHand.Get(), [progress] { return *progress; },
        [self, progress, start = _startPos_2](float t) {
            *progress = t;
            TutorialCombineElementPopup* view = self.Get();
            const engine::Tween* loopTween = view ? view->_tweener.Get() : nullptr;
            // The handle is stored after the tween is made, so a call before that, or after a
            // kill, finds no tween and leaves the hand where it is.
            if (!loopTween) {
                return;
            }
            const double duration = loopTween->Duration();
            // Elapsed time runs on over the loops: at 5 seconds with a duration of 2, floor(2.5)
            // gives loop 2, the third one.
            const long loop = static_cast<long>(std::floor(loopTween->Elapsed() / duration));
            if (loop != view->_loopIndex) {
                view->_loopIndex = loop;
                engine::Vec2 end;
                // The target is read once per loop, so a piece moved in mid-loop does not bend the
                // current slide. If it has gone, the last known end stays in use.
                if (view->TargetPosition(end)) {
                    view->_loopEnd = end;
                }
            }
            view->SetHandWorld(Lerp(start, view->_loopEnd, t));
        },
        1.0f, MOVE_SECONDS);
    tween->SetLoops(-1, engine::LoopType::Restart);
    _tweener = tween->Handle();
}

// A piece that is inactive, as in its pool, counts as gone even though its handle still resolves.
// `position` is left untouched when the answer is false.
bool TutorialCombineElementPopup::TargetPosition(engine::Vec2& position) const {
    const ElementObject* target = _targetElementObject.Get();
    if (!target || !target->gameObject()->activeInHierarchy()) {
        return false;
    }
    const engine::Vec3 world = target->transform().Position();
    position = {world.x, world.y};
    return true;
}

// The world position is remembered even without a hand object, since the first phase's tween reads
// it back as its current value.
void TutorialCombineElementPopup::SetHandWorld(engine::Vec2 world) {
    _handWorld = world;
    if (_tfHand) {
        TutorialLook::PlaceAtCanvasPoint(*_tfHand, Utilities::WorldToScreen(world));
    }
}

void TutorialCombineElementPopup::ShowCaption() {
    if (_txtCaption) {
        _txtCaption->SetText(_targetElementObject ? SECOND_PHASE_TEXT : FIRST_PHASE_TEXT);
    }
}

}  // namespace Varnel
