#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/pool/pool.h"  // PooledObject reads its pool inline
#include "framework/pool/pooled_object.h"
#include "game/playfield/line_type.h"

namespace Varnel {

class DotAnimationController;
class DotObject;
class ElementObject;

// One link line: a dot to a piece, or a piece to a piece. It thins out as its ends move
// apart and clears itself past its range (2.0 for a dot line, 2.5 for a piece line), or
// as soon as one of its ends leaves the field. Lines come from the line pool.
class LineObject : public Korvane::PooledObject {
  public:
    static constexpr float DOT_LINE_RANGE = 2.0f;

    // The range of a piece line: a little beyond the distance at which pieces link, so a
    // link holds while the pieces wobble.
    static float ElementLineRange();

    void Init(DotObject* dotObject, ElementObject* elementObject);
    void Init(ElementObject* element1, ElementObject* element2);
    // Both ends forget the line, and it goes back to its pool. Harmless when not in use.
    void ClearLine();
    // 1 at distance `min`, falling linearly to 0 at `max` (0 when min equals max).
    void SetLineThickness(float curDistance, float min, float max);

    ELineType Type() const { return _type; }
    bool IsInit() const { return _isInit; }
    float Thickness() const { return _thickness; }
    engine::Vec2 StartPosition() const { return _start; }
    engine::Vec2 EndPosition() const { return _end; }
    DotObject* Dot() const;
    ElementObject* Element1() const;
    ElementObject* Element2() const;

  protected:
    void Update() override;
    void Render(engine::RenderList& list) override;

  private:
    // The line goes under the line holder of `dots`, when there are dots.
    void Begin(ELineType type, const DotAnimationController* dots, engine::Vec2 start,
               engine::Vec2 end, float max);

    ELineType _type = ELineType::DotToElement;
    engine::Handle<DotObject> _dotObject;
    engine::Handle<ElementObject> _element1;
    engine::Handle<ElementObject> _element2;
    bool _isInit = false;
    float _thickness = 0.0f;
    engine::Vec2 _start;
    engine::Vec2 _end;
};

}  // namespace Varnel
