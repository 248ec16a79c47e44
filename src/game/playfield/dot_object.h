#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/pool/object_template.h"
#include "framework/pool/pool.h"  // PooledObject reads its pool inline
#include "framework/pool/pooled_object.h"
#include "game/playfield/physics_2d.h"

namespace Varnel {

class DotAnimationController;
class ElementObject;
class LineObject;

// One drifting dot behind the pieces: it flies slowly towards a point on a screen edge,
// links itself to up to three nearby pieces, and makes way for a new dot from a screen
// edge when it reaches its point or drifts onto the element panel.
class DotObject : public Korvane::PooledObject {
  public:
    static constexpr int MAX_CONNECTED_LINE = 3;
    static constexpr float LINK_RADIUS = 1.0f;

    // Template wiring: the line template the dot links with.
    void SetLineTemplate(Korvane::ObjectTemplate line) { _line = std::move(line); }

    // A fresh flight from where the dot now is: alpha, destination and speed drawn anew.
    // `field` spawned the dot: its panel ends the flight, and its pools hold the lines.
    void Init(DotAnimationController& field);
    // The drift the dot belongs to; null once it is gone.
    DotAnimationController* Field() const;
    // The line and its piece leave the dot's books.
    void DisconnectLine(LineObject* line, ElementObject* element);

    // The dot's world position, cheap to ask many times a frame.
    engine::Vec2 FieldPosition() const { return _fieldPosition.Get(transform()); }
    int LineCount() const { return static_cast<int>(_connectedLines.size()); }
    bool IsConnectedTo(const ElementObject* element) const;
    engine::Vec2 Destination() const { return _destPos; }
    float Speed() const { return _speed; }
    float Alpha() const { return _alpha; }

  protected:
    void Update() override;
    void Render(engine::RenderList& list) override;
    void OnDisable() override;

  private:
    void TryLinkWithElements();
    // True when the dot left the field (reached its point or the panel) and was replaced.
    bool Fly(float deltaTime);

    Korvane::ObjectTemplate _line;
    engine::Handle<DotAnimationController> _field;
    float _alpha = 0.3f;
    float _diameterPx = 10.0f;
    std::vector<engine::Handle<ElementObject>> _connectedElements;
    std::vector<engine::Handle<LineObject>> _connectedLines;
    std::vector<BoxCollider2D*> _result;
    engine::Vec2 _destPos;
    float _speed = 0.1f;
    WorldPositionCache _fieldPosition;
};

}  // namespace Varnel
