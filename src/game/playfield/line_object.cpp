/*
 * Keeps a link between two ends on the play field, and drops it once it can no longer hold. Init
 * stores the ends, then Begin records their positions and marks the line as in use. Each later
 * Update reads the ends again and either refreshes positions and thickness or calls ClearLine,
 * which detaches the ends and returns the line to its pool. Render only reads the stored positions
 * and thickness.
 */
#include "game/playfield/line_object.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/render_list.h"
#include "game/content/define.h"
#include "game/playfield/dot_animation_controller.h"
#include "game/playfield/dot_object.h"
#include "game/playfield/element_object.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/playfield_look.h"

namespace Varnel {
namespace {

engine::Vec2 PositionOf(const ElementObject* piece) {
    return piece->FieldPosition();
}

engine::Vec2 PositionOf(const DotObject* dot) {
    return dot->FieldPosition();
}

// An end can still exist while its object is inactive, so a non-null pointer alone is not enough.
bool InPlay(const engine::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

}  // namespace

DotObject* LineObject::Dot() const {
    return _dotObject.Get();
}

ElementObject* LineObject::Element1() const {
    return _element1.Get();
}

ElementObject* LineObject::Element2() const {
    return _element2.Get();
}

float LineObject::ElementLineRange() {
    return Define::RADIUS_ELEMENT_TO_ELEMENT + 0.5f;
}

void LineObject::Init(DotObject* dotObject, ElementObject* elementObject) {
    _dotObject = dotObject;
    // A dot line keeps its piece in the first slot and leaves the second null; ClearLine and
    // Update rely on this.
    _element1 = elementObject;
    _element2 = nullptr;
    Begin(ELineType::DotToElement, dotObject->Field(), PositionOf(dotObject),
          PositionOf(elementObject), DOT_LINE_RANGE);
}

void LineObject::Init(ElementObject* element1, ElementObject* element2) {
    _dotObject = nullptr;
    _element1 = element1;
    _element2 = element2;
    const GameModeController* field = element1->Field();
    Begin(ELineType::ElementToElement, field ? field->Dots() : nullptr, PositionOf(element1),
          PositionOf(element2), ElementLineRange());
}

void LineObject::Begin(ELineType type, const DotAnimationController* dots, engine::Vec2 start,
                       engine::Vec2 end, float max) {
    _type = type;
    if (dots) {
        if (engine::GameObject* holder = dots->TfLineHolder()) {
            gameObject()->SetParent(holder, true);
        }
    }
    _start = start;
    _end = end;
    SetLineThickness(engine::Vec2::Distance(start, end), 0.0f, max);
    _isInit = true;
}

void LineObject::ClearLine() {
    if (!_isInit) {
        return;
    }
    // Lowered before the ends are told, so a ClearLine call made from inside DisconnectLine
    // returns at once and the line goes back to the pool only once.
    _isInit = false;
    ElementObject* element1 = _element1.Get();
    if (_type == ELineType::ElementToElement) {
        ElementObject* element2 = _element2.Get();
        if (element1) {
            element1->DisconnectLine(this, element2);
        }
        if (element2) {
            element2->DisconnectLine(this, element1);
        }
    } else {
        if (DotObject* dot = _dotObject.Get()) {
            dot->DisconnectLine(this, element1);
        }
        if (element1) {
            element1->DisconnectLine(this);
        }
    }
    _dotObject = nullptr;
    _element1 = nullptr;
    _element2 = nullptr;
    ReturnToPool();
}

void LineObject::SetLineThickness(float curDistance, float min, float max) {
    // At distance 1.5 with bounds 0 and 2, t is 0.75 and the thickness 0.25. Equal bounds skip the
    // division, which would be by zero, and give thickness 1.
    const float t = min == max ? 0.0f : std::clamp((curDistance - min) / (max - min), 0.0f, 1.0f);
    _thickness = 1.0f - t;
}

void LineObject::Update() {
    if (!_isInit) {
        return;
    }
    // Each end is looked up once: there are many lines, and they run every frame.
    ElementObject* element1 = _element1.Get();
    const bool pieceLine = _type == ELineType::ElementToElement;
    ElementObject* element2 = pieceLine ? _element2.Get() : nullptr;
    DotObject* dot = pieceLine ? nullptr : _dotObject.Get();
    if (!InPlay(element1) || !(pieceLine ? InPlay(element2) : InPlay(dot))) {
        ClearLine();
        return;
    }
    // Same order as in Init: a dot line runs from the dot to the piece.
    const engine::Vec2 start = pieceLine ? PositionOf(element1) : PositionOf(dot);
    const engine::Vec2 end = pieceLine ? PositionOf(element2) : PositionOf(element1);
    const float range = pieceLine ? ElementLineRange() : DOT_LINE_RANGE;
    const float distance = engine::Vec2::Distance(start, end);
    // At exactly the range the link still holds, but its thickness is 0 and Render skips it.
    if (distance > range) {
        ClearLine();
        return;
    }
    SetLineThickness(distance, 0.0f, range);
    _start = start;
    _end = end;
}

void LineObject::Render(engine::RenderList& list) {
    if (!_isInit || _thickness <= 0.01f) {
        return;
    }
    using namespace PlayfieldLook;
    // Fades as it thins, so a link about to break is barely there.
    const engine::Color color = LINE_COLOR.WithAlphaScaled(0.35f + 0.65f * _thickness);
    list.Add({.layer = engine::SortingLayer::Default,
              .order = 0,
              .space = engine::Space::World,
              .shape = engine::LineCommand{.from = _start,
                                           .to = _end,
                                           .thickness = Units(LINE_FULL_THICKNESS_PX) * _thickness,
                                           .color = color}});
}

}  // namespace Varnel
