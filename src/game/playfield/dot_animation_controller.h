#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/core/singleton.h"
#include "framework/pool/object_template.h"

#include "engine/core/game_object.h"

namespace Korvane {
class PoolManager;
}  // namespace Korvane

namespace Varnel {

class DotObject;
class GameModeController;

// The drift of dots behind the pieces: lays out the dots, keeps the element panel's area
// free of them, and tells the play field whether a position lies on the panel (a piece
// dropped there is deleted).
class DotAnimationController : public Korvane::SingletonMono<DotAnimationController> {
  public:
    // Scene wiring: the parents of the dots and of every link line, and the dot template.
    void SetHolders(engine::GameObject* dotHolder, engine::GameObject* lineHolder);
    void SetDotTemplate(Korvane::ObjectTemplate dot) { _goDot = std::move(dot); }
    engine::GameObject* TfDotHolder() const { return _tfDotHolder.Get(); }
    engine::GameObject* TfLineHolder() const { return _tfLineHolder.Get(); }
    // The field whose panel the dots keep off, and the pools of the dots and their lines.
    void SetField(GameModeController* field);
    void SetPools(Korvane::PoolManager* pools);
    Korvane::PoolManager* Pools() const;

    // CalcExcludePos(), then InitDot().
    void Init();
    // Takes the panel's area from the play field controller's panel rectangle, through the
    // main camera. With no panel set nothing is excluded.
    void CalcExcludePos();
    // Adds Define::DOT_NUMBER dots anywhere on screen off the panel.
    void InitDot();
    // One dot at a random point off the panel: on a screen edge, or anywhere on screen.
    // Null (logged) when no such point turns up, as when the panel covers the screen.
    DotObject* SpawnDot(bool isScreenEdge);
    // Inside the closed panel rectangle [minX, maxX] x [minY, maxY].
    bool IsInvalidPos(engine::Vec2 pos) const;

    // The excluded area in world units, or nothing.
    std::optional<engine::Rect> ExcludedArea() const;

  private:
    engine::Handle<engine::GameObject> _tfDotHolder;
    engine::Handle<engine::GameObject> _tfLineHolder;
    Korvane::ObjectTemplate _goDot;
    engine::Handle<GameModeController> _field;
    engine::Handle<Korvane::PoolManager> _pools;
    // An empty rectangle (min above max) until a panel is known.
    float _minX = 1.0f;
    float _minY = 1.0f;
    float _maxX = -1.0f;
    float _maxY = -1.0f;
};

}  // namespace Varnel
