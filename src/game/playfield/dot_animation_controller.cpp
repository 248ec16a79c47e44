/*
 * Keeps drifting dots off the element panel by turning the panel's corners into a world rectangle
 * and drawing random points until one falls outside it. Init measures the rectangle before it
 * spawns, because each spawn tests its point against it. After that, a dot that ends its flight
 * calls SpawnDot(true) itself to bring in its replacement from a screen edge.
 */
#include "game/playfield/dot_animation_controller.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "framework/pool/pool.h"
#include "framework/pool/pool_manager.h"
#include "game/content/define.h"
#include "game/playfield/dot_object.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/utilities.h"

namespace Varnel {
namespace {

// Draws before SpawnDot gives up: with a panel of 30% of the screen a point off it turns up
// within a few draws; only a panel over (nearly) everything exhausts this.
constexpr int MAX_POSITION_DRAWS = 256;

}  // namespace

void DotAnimationController::SetHolders(engine::GameObject* dotHolder,
                                        engine::GameObject* lineHolder) {
    _tfDotHolder = dotHolder;
    _tfLineHolder = lineHolder;
}

void DotAnimationController::SetField(GameModeController* field) {
    _field = field;
}

void DotAnimationController::SetPools(Korvane::PoolManager* pools) {
    _pools = pools;
}

Korvane::PoolManager* DotAnimationController::Pools() const {
    return _pools.Get();
}

void DotAnimationController::Init() {
    CalcExcludePos();
    InitDot();
}

void DotAnimationController::CalcExcludePos() {
    const GameModeController* controller = _field.Get();
    const std::optional<engine::Rect> panel =
        controller ? controller->PanelScreenRect() : std::nullopt;
    if (!panel) {
        // With min 1 above max -1 no coordinate can pass both tests in IsInvalidPos, so no
        // position counts as on the panel.
        _minX = _minY = 1.0f;
        _maxX = _maxY = -1.0f;
        return;
    }
    const std::array<engine::Vec2, 4> corners{
        Utilities::ScreenToWorld({panel->x, panel->y}),
        Utilities::ScreenToWorld({panel->Right(), panel->y}),
        Utilities::ScreenToWorld({panel->x, panel->Bottom()}),
        Utilities::ScreenToWorld({panel->Right(), panel->Bottom()})};
    // Starting from a corner rather than the old bounds keeps an earlier panel out of the result.
    // Taking min and max over all four corners works whichever way the screen axes run in the
    // world.
    _minX = _maxX = corners[0].x;
    _minY = _maxY = corners[0].y;
    for (const engine::Vec2& c : corners) {
        _minX = std::min(_minX, c.x);
        _maxX = std::max(_maxX, c.x);
        _minY = std::min(_minY, c.y);
        _maxY = std::max(_maxY, c.y);
    }
}

void DotAnimationController::InitDot() {
    for (int i = 0; i < Define::DOT_NUMBER; ++i) {
        SpawnDot(false);
    }
}

DotObject* DotAnimationController::SpawnDot(bool isScreenEdge) {
    Korvane::PoolManager* pools = Pools();
    if (!pools || !_goDot.IsValid()) {
        engine::Log::Error("DotAnimationController: no pool manager or dot template");
        return nullptr;
    }
    auto draw = [isScreenEdge] {
        return isScreenEdge ? Utilities::RandomWorldScreenEdgePosition()
                            : Utilities::RandomWorldPositionOnScreen();
    };
    engine::Vec2 position = draw();
    int draws = 1;
    for (; IsInvalidPos(position) && draws < MAX_POSITION_DRAWS; ++draws) {
        position = draw();
    }
    // The loop also ends when the draws run out, so the last point is tested once more.
    if (IsInvalidPos(position)) {
        engine::Log::Warning("DotAnimationController: no place off the panel for a dot");
        return nullptr;
    }
    // The pool is asked only once a place is found, so a failed search takes no dot out of it.
    auto* dot = dynamic_cast<DotObject*>(pools->GetPool(_goDot)->GetPooledObject());
    if (!dot) {
        return nullptr;
    }
    // The position must be set before Init, which reads it to pick a destination sharing neither
    // axis with the dot.
    dot->transform().SetPosition({position.x, position.y, 0.0f});
    dot->gameObject()->SetParent(_tfDotHolder.Get(), true);
    dot->Init(*this);
    return dot;
}

bool DotAnimationController::IsInvalidPos(engine::Vec2 pos) const {
    return pos.x >= _minX && pos.x <= _maxX && pos.y >= _minY && pos.y <= _maxY;
}

std::optional<engine::Rect> DotAnimationController::ExcludedArea() const {
    if (_minX > _maxX || _minY > _maxY) {
        return std::nullopt;
    }
    return engine::Rect{_minX, _minY, _maxX - _minX, _maxY - _minY};
}

}  // namespace Varnel
