/*
 * Runs one piece on the play field, from its label and drag to its links and drawing. SetParts
 * comes before Init, which resets the effects and sizes the collider given there. Each frame the
 * piece looks for neighbours to link with and, while held, follows the pointer and marks the piece
 * beneath it as its target; the end of the drag hands both to the field controller to combine.
 * Links are recorded on both ends and are all dropped when the piece is disabled. Delayed
 * callbacks hold the piece by handle, since it may be gone when they run.
 */
#include "game/playfield/element_object.h"

#include <algorithm>

#include "engine/core/current_run.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/log.h"
#include "engine/render/render_list.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/text_metrics.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/core/invoke_delay.h"
#include "framework/pool/pool.h"
#include "framework/pool/pool_manager.h"
#include "framework/views/base_ui_view.h"
#include "game/content/define.h"
#include "game/playfield/element_handler.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/line_object.h"
#include "game/playfield/optional_views.h"
#include "game/playfield/particle_effect.h"
#include "game/playfield/playfield_look.h"
#include "game/playfield/sorting_group.h"
#include "game/playfield/utilities.h"

namespace Varnel {
namespace {

using namespace PlayfieldLook;

std::string SpriteMarkup(int symbolIndex) {
    return "<sprite index=" + std::to_string(symbolIndex) + ">";
}

engine::TextStyle IconStyle(float size) {
    return {.size = size, .color = INK};
}

engine::TextStyle NameStyle(float size) {
    return {.size = size, .color = INK};
}

// The piece's pops use the flash curve with a single flash, a straight run to the end: with
// more flashes (the curve's default count is not a whole one) the scale would stop partway.
constexpr float ONE_FLASH = 1.0f;

// Shows an effect object afresh: a second call while it plays starts it over.
void Replay(engine::GameObject* fx) {
    if (!fx) {
        return;
    }
    if (fx->activeSelf()) {
        fx->SetActive(false);
    }
    fx->SetActive(true);
}

// An object without a particle effect counts as finished, which gives the cannot-merge flash in
// Render a strength of 0.
float EffectProgress(const engine::GameObject* fx) {
    const auto* effect = fx ? fx->GetComponent<ParticleEffect>() : nullptr;
    return effect ? effect->Progress() : 1.0f;
}

}  // namespace

ElementObject::~ElementObject() {
    // The collider points back at its piece and may outlive it, so the pointer is cleared here. It
    // is left alone if the collider has since been given to another piece.
    if (BoxCollider2D* collider = _boxCollider2D.Get(); collider && collider->Element() == this) {
        collider->SetElement(nullptr);
    }
}

void ElementObject::SetParts(const Parts& parts) {
    _sortingGroup = parts.sortingGroup;
    _boxCollider2D = parts.boxCollider2D;
    if (parts.boxCollider2D) {
        // Overlap searches return colliders; this back pointer is how a hit leads to its piece in
        // the link searches of pieces and dots.
        parts.boxCollider2D->SetElement(this);
    }
    _goFXSparkle = parts.fxSparkle;
    _goFXCannnotMerge = parts.fxCannotMerge;
    _goFXMerge = parts.fxMerge;
    _line = parts.line;
    _contactFilter2D = parts.contactFilter2D;
}

void ElementObject::SetField(GameModeController* field) {
    _field = field;
}

GameModeController* ElementObject::Field() const {
    return _field.Get();
}

SortingGroup* ElementObject::GetSortingGroup() const {
    return _sortingGroup.Get();
}

void ElementObject::Init(const GameManager& catalogue, Korvane::PoolManager& pools,
                         const std::string& id) {
    _id = id;
    _pools = &pools;
    _data = catalogue.GetElementInfo(id);
    // An unknown id is logged and the piece carries on with empty icon and name texts, which is
    // why later uses of the data test it first.
    if (!_data) {
        engine::Log::Error("ElementObject: no element \"", id, "\" in the current table");
    }
    // A piece from the pool may come back with tweens of its last life still bound to it.
    engine::DOKill(gameObject());
    // Set after the tweens are killed, as a scale tween still running would overwrite it.
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    SetActive(_goFXSparkle.Get(), false);
    SetActive(_goFXCannnotMerge.Get(), false);
    SetActive(_goFXMerge.Get(), false);
    _isDragging = false;
    _targetElement = nullptr;
    if (SortingGroup* group = GetSortingGroup()) {
        group->sortingLayer = engine::SortingLayer::Default;
    }
    if (auto* handler = gameObject()->GetComponent<ElementHandler>()) {
        handler->ForgetTaps();
    }
    // Has to follow the kill above, which would otherwise stop the scale tween started here.
    ResetState();
    UpdateText();
    // Text is measured at once, so the label has its size on the frame it appears.
    FitLabel();
}

void ElementObject::UpdateText() {
    _txtIcon = _data ? SpriteMarkup(_data->symbolIndex) + " " : std::string();
    _txtName = _data ? _data->name : std::string();
}

void ElementObject::FitLabel() {
    // The layout drops the space after the emoji at the end of its line, so the gap is ours.
    const float iconWidth =
        _txtIcon.empty()
            ? 0.0f
            : engine::TextMetrics::Measure(_txtIcon, IconStyle(ICON_SIZE_PX)).x + ICON_GAP_PX;
    const float emojiWidth = _data ? engine::TextMetrics::Measure(SpriteMarkup(_data->symbolIndex),
                                                                  IconStyle(ICON_SIZE_PX))
                                         .x
                                   : 0.0f;
    const float nameWidth =
        _txtName.empty() ? 0.0f : engine::TextMetrics::Measure(_txtName, NameStyle(NAME_SIZE_PX)).x;
    // The piece's origin is the middle of its emoji, not of its label. With a left pad of 20 and
    // an emoji 40 wide, left is -40 and the emoji runs from -20 to 20.
    const float left = -(PAD_LEFT_PX + emojiWidth * 0.5f);
    const float nameStart = left + PAD_LEFT_PX + iconWidth;
    // Subtracting left turns the right end into a length. Going on with those numbers, a gap of 8
    // puts the name at 28, and a name 100 wide with a right pad of 20 gives 28 + 100 + 20 + 40 =
    // 188. A short label is widened to the piece's height, so it is never taller than wide.
    const float width = std::max(PIECE_HEIGHT_PX, nameStart + nameWidth + PAD_RIGHT_PX - left);
    _labelLeft = Units(left);
    _nameStart = Units(nameStart);
    _labelWidth = Units(width);
    _labelHeight = Units(PIECE_HEIGHT_PX);
    if (BoxCollider2D* collider = Collider()) {
        collider->size = {_labelWidth, _labelHeight};
        // The collider is shifted to the label's middle because the origin sits under the emoji.
        collider->offset = {MiddleX(), 0.0f};
    }
}

// Offset from the piece's origin to the middle of its label, before scaling: a left end of -40 and
// a width of 188 give 54.
float ElementObject::MiddleX() const {
    return _labelLeft + _labelWidth * 0.5f;
}

void ElementObject::SetSortingOrder(int order) {
    if (SortingGroup* group = GetSortingGroup()) {
        group->sortingOrder = order;
    }
}

void ElementObject::SetActive(engine::GameObject* fx, bool active) {
    if (fx) {
        fx->SetActive(active);
    }
}

void ElementObject::KillScaleTween() {
    _tweenScale.Kill();
}

bool ElementObject::IsShaking() const {
    return _tweenShake.IsActive();
}

// Brings a piece back to rest after a drag, or after being the target of one. Clearing the target
// flag lets PlayIngredientEffect run again, and the old scale tween is killed first so that two
// tweens never drive the scale at once.
void ElementObject::ResetState() {
    SetSortingOrder(NORMAL_SORTING_ORDER);
    _spriteState = EDragState::Normal;
    _isTargetIngredient = false;
    KillScaleTween();
    _tweenScale =
        engine::DOScale(gameObject(), 1.0f, 0.05)->SetEase(engine::Ease::Flash, ONE_FLASH).Handle();
}

void ElementObject::StartDrag() {
    _isDragging = true;
    if (SortingGroup* group = GetSortingGroup()) {
        group->sortingLayer = engine::SortingLayer::Dragging;
    }
    _spriteState = EDragState::Dragging;
    // A shake and a move both write the position, which the pointer sets on each frame of the
    // drag.
    _tweenShake.Kill();
    _tweenMove.Kill();
}

void ElementObject::EndDrag() {
    _isDragging = false;
    if (SortingGroup* group = GetSortingGroup()) {
        group->sortingLayer = engine::SortingLayer::Default;
    }
    ResetState();
    GameModeController* controller = Field();
    if (controller) {
        // Moved inside before the panel test, so the test judges the place where the piece will
        // really lie.
        controller->KeepInside(this);
    }
    if (controller && !controller->TryDestroyInvalidPosElement(this)) {
        TryCombineElement();
        // Comes after the combine attempt, whose outcome it depends on: the piece may have left
        // the field or be shaking by now.
        SettleClear();
    }
}

void ElementObject::SettleClear() {
    if (!gameObject()->activeInHierarchy()) {
        return;  // combined: back in its pool
    }
    engine::Handle<ElementObject> self(this);
    auto keepClear = [self] {
        if (GameModeController* controller = self ? self->Field() : nullptr) {
            controller->KeepClear(self.Get());
        }
    };
    // A running shake still moves the piece, so keeping it clear waits until the shake has ended.
    // Without one it happens at once.
    if (engine::Tween* shake = _tweenShake.Get()) {
        shake->OnComplete(keepClear);
    } else {
        keepClear();
    }
}

void ElementObject::EaseTo(engine::Vec2 position, double seconds) {
    // Only one move runs at a time, so a new destination replaces the former one wherever the
    // piece has got to.
    _tweenMove.Kill();
    _tweenMove = engine::DOMove(gameObject(), {position.x, position.y, 0.0f}, seconds)
                     ->SetEase(engine::Ease::OutQuad)
                     .Handle();
}

void ElementObject::TryCombineElement() {
    ElementObject* target = _targetElement.Get();
    // The target may have left the field since the drag last saw it.
    if (!target || !target->gameObject()->activeInHierarchy()) {
        return;
    }
    if (GameModeController* controller = Field()) {
        controller->CombineElement(this, target);
    }
}

void ElementObject::Update() {
    TryLinkWithElement();
    if (_isDragging) {
        HandleOnDragState();
    }
}

void ElementObject::HandleOnDragState() {
    const engine::Vec2 pointer =
        Utilities::ScreenToWorld(engine::CurrentRun::input().PointerPosition());
    // Holds the piece by the middle of its label: with the pointer at x 3 and MiddleX 0.5 the
    // origin goes to 2.5.
    transform().SetPosition({pointer.x - MiddleX(), pointer.y, 0.0f});
    // A finger past the canvas's edge leaves the piece at the edge, in sight.
    if (GameModeController* controller = Field()) {
        controller->KeepInside(this);
    }
    BoxCollider2D* collider = Collider();
    if (!collider) {
        return;
    }
    ElementObject* previous = _targetElement.Get();
    // One result is asked for, so a held piece has at most one target. Touching nothing puts the
    // former target back to rest and forgets it.
    if (Physics2D::OverlapCollider(*collider, _contactFilter2D, _dragResult, 1) == 0) {
        if (previous) {
            previous->ResetState();
        }
        _targetElement = nullptr;
        return;
    }
    ElementObject* owner = _dragResult[0]->gameObject()->GetComponentInParent<ElementObject>();
    // Staying over the same piece must not start its effect again on every frame. A hit that leads
    // to no piece leaves the target as it was.
    if (!owner || owner == previous) {
        return;
    }
    if (previous) {
        previous->ResetState();
    }
    PlayTargetElementEffect(owner);
}

void ElementObject::PlayTargetElementEffect(ElementObject* target) {
    _targetElement = target;
    if (target) {
        target->PlayIngredientEffect();
    }
}

void ElementObject::PlayIngredientEffect() {
    // The flag stays set until ResetState, so repeated calls do not restart the growth.
    if (_isTargetIngredient) {
        return;
    }
    _isTargetIngredient = true;
    KillScaleTween();
    // Starts from full size even if a reset tween was partway, so the growth always runs from 1 to
    // 1.1.
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    _spriteState = EDragState::Dragging;
    _tweenScale =
        engine::DOScale(gameObject(), 1.1f, 0.1)->SetEase(engine::Ease::Flash, ONE_FLASH).Handle();
}

void ElementObject::PlayShakeEffect() {
    _spriteState = EDragState::Normal;
    engine::ShakeSettings shake;
    shake.duration = 1.0;
    // With reduced motion the piece keeps still, but the shake's time (and what waits for
    // its end) stays.
    shake.strength = Korvane::ComfortSettings::Current().ReducedMotion()
                         ? engine::Vec3{0.0f, 0.0f, 0.0f}
                         : engine::Vec3{0.1f, 0.1f, 0.0f};
    shake.vibrato = 10;
    shake.randomness = 90.0f;
    shake.fadeOut = true;
    // The handle is kept so that IsShaking can report the shake, StartDrag can stop it and
    // SettleClear can wait for its end.
    _tweenShake = engine::DOShakePosition(gameObject(), shake)->Handle();
}

void ElementObject::PlayCannotMergeVFX() {
    Replay(_goFXCannnotMerge.Get());
}

void ElementObject::PlayMergeVFX() {
    // The reset tween started by Init or ResetState may still be pulling the scale to 1 and would
    // spoil the growth from 0.2.
    KillScaleTween();
    transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    _tweenScale = engine::DOScale(gameObject(), 1.0f, 0.1)->Handle();
    Replay(_goFXMerge.Get());
}

void ElementObject::PlaySparkleVFX() {
    SetActive(_goFXSparkle.Get(), true);
    GameModeController* field = Field();
    if (!field) {
        SetSortingOrder(HIGHLIGHT_SORTING_ORDER);
        return;
    }
    ElementSortingOrderController& order = field->HighlightOrder();
    // Updated before it is read, so the sorting order below takes in the change made by this
    // highlight.
    order.UpdateCurHighlightObject(true);
    SetSortingOrder(HIGHLIGHT_SORTING_ORDER + order.CurHighlightObject());
}

void ElementObject::HighlightElement(std::function<void()> callbackEndHighlight) {
    OptionalViews::Close(ViewIds::HIGHLIGHT_ELEMENT_POPUP);
    engine::Handle<ElementObject> self(this);
    // The work waits one frame after the popup is closed, and the piece may go away in that time,
    // hence the handle.
    Korvane::InvokeDelayFrame(this, 1, [self, callbackEndHighlight] {
        ElementObject* piece = self.Get();
        if (!piece) {
            return;
        }
        if (GameModeController* field = piece->Field()) {
            ElementSortingOrderController& order = field->HighlightOrder();
            order.SetLastHighlightObject(nullptr);
            order.SetLastHighlightObject(piece);
        }
        piece->PlaySparkleVFX();
        Korvane::BaseUIView* popup = OptionalViews::Open(ViewIds::HIGHLIGHT_ELEMENT_POPUP);
        if (auto* highlight = dynamic_cast<IHighlightElementPopup*>(popup)) {
            engine::GameObject* sparkle = piece->FXSparkle();
            // The popup points at the sparkle where there is one, since its position can differ
            // from the piece's origin under the emoji.
            const engine::Vec2 at =
                sparkle ? sparkle->transform().Position().XY() : piece->transform().Position().XY();
            highlight->Init(at, callbackEndHighlight);
        } else if (callbackEndHighlight) {
            // No highlight popup in this build: the highlight simply ends, so whatever
            // waits on it (a rewarded element's unlock) still happens.
            callbackEndHighlight();
        }
    });
}

void ElementObject::ReturnToPoolAnim() {
    SetSortingOrder(SHRINKING_SORTING_ORDER);
    // Stops every tween on the piece, so it has to come before the shrink is started. The piece
    // goes back to its pool only when the shrink completes, and stays on the field until then.
    engine::DOKill(gameObject());
    engine::Handle<ElementObject> self(this);
    _tweenScale = engine::DOScale(gameObject(), 0.0f, 0.2)
                      ->SetEase(engine::Ease::InQuad)
                      .OnComplete([self] {
                          if (ElementObject* piece = self.Get()) {
                              piece->ReturnToPool();
                          }
                      })
                      .Handle();
}

// --- links ---------------------------------------------------------------------------

bool ElementObject::IsConnectedTo(const ElementObject* elementObject) const {
    if (!elementObject) {
        return false;
    }
    // By id: entries leave the list when their line clears, so no stale id lingers.
    const engine::ObjectId id = static_cast<const engine::Object*>(elementObject)->Id();
    return std::any_of(_connectedElements.begin(), _connectedElements.end(),
                       [id](const auto& e) { return e.Id() == id; });
}

int ElementObject::LineCount(ELineType type) const {
    return static_cast<int>(LinesOf(type).size());
}

bool ElementObject::HasAllPieceLines() const {
    return LineCount(ELineType::ElementToElement) >= MAX_LINE_ELEMENT_TO_ELEMENT;
}

bool ElementObject::CanConnectLine(ELineType type, const ElementObject* elementObject) const {
    switch (type) {
        case ELineType::ElementToElement:
            // Refuses only a second link to the same neighbour. The limit on piece lines is not
            // tested here; TryLinkWithElement checks it for both ends.
            return !IsConnectedTo(elementObject);
        case ELineType::DotToElement:
            // With the new line, dot lines stay below 6 minus the piece lines: 4 piece lines
            // leave room for one dot line, 5 for none.
            return LineCount(ELineType::DotToElement) + 1 <
                   MAX_LINE_DOT_TO_ELEMENT - LineCount(ELineType::ElementToElement);
    }
    return false;
}

// Files the line under its own type. Dots use this form, as a dot is not a neighbour that
// IsConnectedTo has to know.
void ElementObject::ConnectLine(LineObject* line) {
    if (line) {
        LinesOf(line->Type()).emplace_back(line);
    }
}

void ElementObject::ConnectLine(LineObject* line, ElementObject* elementObject) {
    ConnectLine(line);
    // The neighbour is recorded beside the line so that a later search does not link the same pair
    // twice.
    _connectedElements.emplace_back(elementObject);
}

void ElementObject::DisconnectLine(LineObject* line) {
    if (!line) {
        return;
    }
    // Handles whose line is gone are swept out too, as they would otherwise go on counting towards
    // the limits.
    std::erase_if(LinesOf(line->Type()), [line](const auto& l) { return !l || l.Get() == line; });
}

void ElementObject::DisconnectLine(LineObject* line, ElementObject* elementObject) {
    DisconnectLine(line);
    const auto found =
        std::find_if(_connectedElements.begin(), _connectedElements.end(),
                     [elementObject](const auto& e) { return e.Get() == elementObject; });
    if (found != _connectedElements.end()) {
        // Takes off a single entry for this neighbour; the sweep below then removes those whose
        // piece no longer exists.
        _connectedElements.erase(found);
    }
    std::erase_if(_connectedElements, [](const auto& e) { return !e; });
}

void ElementObject::TryLinkWithElement() {
    if (HasAllPieceLines() || !_line.IsValid()) {
        return;
    }
    Korvane::PoolManager* pools = _pools.Get();
    if (!pools) {
        return;
    }
    const int found =
        Physics2D::OverlapCircle(FieldPosition(), Define::RADIUS_ELEMENT_TO_ELEMENT - 0.1f,
                                 _contactFilter2D, _result, MAX_LINE_ELEMENT_TO_ELEMENT);
    // The cap holds on both ends and for the lines made during this search.
    for (int i = 0; i < found && !HasAllPieceLines(); ++i) {
        ElementObject* other = _result[i]->Element();
        // The circle is centred on this piece, so the search can return the piece itself.
        if (!other || other == this || other->HasAllPieceLines() ||
            !CanConnectLine(ELineType::ElementToElement, other)) {
            continue;
        }
        auto* line = dynamic_cast<LineObject*>(pools->GetPool(_line)->GetPooledObject());
        if (!line) {
            continue;
        }
        line->Init(this, other);
        // Both ends record the line, so each counts it against its own limit and knows the other
        // as linked. The dot line given up afterwards is taken from this piece only.
        ConnectLine(line, other);
        other->ConnectLine(line, this);
        TryDisconnectDotToElementLine();
    }
}

// Gives up one random dot line to make room for a new piece line. Each piece line lowers the
// ceiling in CanConnectLine by one: with one piece line up to 4 dot lines fit, with two only 3.
void ElementObject::TryDisconnectDotToElementLine() {
    const LineList& dots = LinesOf(ELineType::DotToElement);
    // Without this return the random index would be drawn for an empty list.
    if (dots.empty()) {
        return;
    }
    const int index = engine::Random::Range(0, static_cast<int>(dots.size()));
    if (LineObject* line = dots[static_cast<size_t>(index)].Get()) {
        line->ClearLine();
    }
}

void ElementObject::DisconnectAllLine() {
    for (const ELineType type : {ELineType::DotToElement, ELineType::ElementToElement}) {
        // Each clear takes its line off this list: walk a copy.
        const LineList lines = LinesOf(type);
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            if (LineObject* line = it->Get()) {
                line->ClearLine();
            }
        }
        // Removes what the walk could not clear, such as handles whose line is already gone.
        LinesOf(type).clear();
    }
    _connectedElements.clear();
}

void ElementObject::OnDisable() {
    // Init does not touch the link lists, so a piece taken from the pool again relies on this to
    // start without the links of its last life.
    DisconnectAllLine();
}

// --- drawing -------------------------------------------------------------------------

void ElementObject::Render(engine::RenderList& list) {
    const float scale = transform().LossyScale().x;
    // Skips a piece shrunk to almost nothing, as at the end of ReturnToPoolAnim, and one whose
    // label has not been measured yet.
    if (scale <= 0.001f || _labelWidth <= 0.0f) {
        return;
    }
    const SortingGroup* group = GetSortingGroup();
    engine::SortingLayer layer = group ? group->sortingLayer : engine::SortingLayer::Default;
    int order = group ? group->sortingOrder : NORMAL_SORTING_ORDER;
    // A held piece is drawn at a fixed layer and order in place of those in its sorting group.
    if (layer == engine::SortingLayer::Dragging) {
        layer = HELD_PIECE_LAYER;
        order = HELD_PIECE_ORDER;
    }
    // True for the held piece and also for the target beneath it, since PlayIngredientEffect sets
    // the same state.
    const bool lifted = _spriteState == EDragState::Dragging;

    // Sizes are multiplied by the scale by hand, while positions get it through TransformPoint, so
    // the label keeps its proportions as the piece grows or shrinks.
    engine::RoundedRectCommand pill{
        .center = transform().TransformPoint({MiddleX(), 0.0f}),
        .size = {_labelWidth * scale, _labelHeight * scale},
        .fill = lifted ? PIECE_FACE_LIFTED : PIECE_FACE,
        .shadow = engine::Shadow{.color = engine::colors::Black.WithAlpha(lifted ? 0.28f : 0.17f),
                                 .offset = {0.0f, -Units(lifted ? 14.0f : 6.0f) * scale},
                                 .blur = Units(lifted ? 36.0f : 20.0f) * scale}};
    float crossOpacity = 0.0f;
    // The cannot-merge flash takes precedence over the sparkle when both are active. Its strength
    // falls as the effect plays: at a progress of 0.25 it is 0.75, so the fill is still three
    // quarters of the way to the flash colour.
    if (const engine::GameObject* flash = FXCannotMerge(); flash && flash->activeSelf()) {
        const float strength = 1.0f - EffectProgress(flash);
        // The cross repeats in a shape what the flash says in colour, so it appears only with the
        // colour-blind setting on.
        crossOpacity = Korvane::ComfortSettings::Current().ColourBlind() ? strength : 0.0f;
        pill.fill = engine::Color::Lerp(pill.fill, PIECE_FLASH, strength);
        pill.outlineWidth = Units(5.0f) * scale;
        pill.outlineColor = LOSS.WithAlpha(strength);
    } else if (const engine::GameObject* sparkle = FXSparkle(); sparkle && sparkle->activeSelf()) {
        pill.outlineWidth = Units(6.0f) * scale;
        // The outline fades but does not vanish while the sparkle is active: its opacity goes from
        // 1 through 0.7 at half time to 0.4 at the end.
        pill.outlineColor = REWARD.WithAlpha(1.0f - 0.6f * EffectProgress(sparkle));
    }
    list.Add({.layer = layer, .order = order, .space = engine::Space::World, .shape = pill});
    list.Add({.layer = layer,
              .order = order,
              .space = engine::Space::World,
              .shape = engine::TextCommand{
                  .markup = _txtIcon,
                  .style = IconStyle(Units(ICON_SIZE_PX) * scale),
                  .position = transform().TransformPoint({_labelLeft + Units(PAD_LEFT_PX), 0.0f}),
                  .pivot = {0.0f, 0.5f}}});
    list.Add(
        {.layer = layer,
         .order = order,
         .space = engine::Space::World,
         .shape = engine::TextCommand{.markup = _txtName,
                                      .style = NameStyle(Units(NAME_SIZE_PX) * scale),
                                      .position = transform().TransformPoint({_nameStart, 0.0f}),
                                      .pivot = {0.0f, 0.5f}}});
    if (crossOpacity > 0.0f) {
        // Half the size added to the centre puts the cross on the pill's corner, where it stays
        // clear of the middle of the label.
        const engine::Vec2 corner = pill.center + pill.size * 0.5f;
        list.Add(
            {.layer = layer,
             .order = order,
             .space = engine::Space::World,
             .shape = engine::TextCommand{.markup = "✕",
                                          .style = {.size = Units(CANNOT_MERGE_CROSS_PX) * scale,
                                                    .color = LOSS,
                                                    .bold = true},
                                          .position = corner,
                                          .pivot = {0.5f, 0.5f},
                                          .opacity = crossOpacity}});
    }
}

}  // namespace Varnel
