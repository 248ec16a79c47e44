#include "game/playfield/dot_object.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/current_run.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/render_list.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/pool/pool.h"
#include "framework/pool/pool_manager.h"
#include "game/playfield/dot_animation_controller.h"
#include "game/playfield/element_object.h"
#include "game/playfield/line_object.h"
#include "game/playfield/playfield_look.h"
#include "game/playfield/utilities.h"

namespace Varnel {
namespace {

// Past this the dot counts as arrived.
constexpr float ARRIVED_SQUARED = 1e-10f;
// A destination is drawn again while it shares an axis with the dot; give up after this
// many draws (a dot exactly in a corner could otherwise keep drawing a while).
constexpr int MAX_DESTINATION_DRAWS = 64;

}  // namespace

void DotObject::Init(DotAnimationController& field) {
    _field = &field;
    _alpha = engine::Random::Range(0.2f, 0.5f);
    const engine::Vec2 here = transform().Position().XY();
    _destPos = Utilities::RandomWorldScreenEdgePosition();
    for (int i = 1; i < MAX_DESTINATION_DRAWS && (_destPos.x == here.x || _destPos.y == here.y);
         ++i) {
        _destPos = Utilities::RandomWorldScreenEdgePosition();
    }
    _speed = engine::Random::Range(0.05f, 0.15f);
    _diameterPx = engine::Random::Range(PlayfieldLook::DOT_MIN_DIAMETER_PX,
                                        PlayfieldLook::DOT_MAX_DIAMETER_PX);
}

DotAnimationController* DotObject::Field() const {
    return _field.Get();
}

bool DotObject::IsConnectedTo(const ElementObject* element) const {
    return std::any_of(_connectedElements.begin(), _connectedElements.end(),
                       [element](const auto& e) { return e.Get() == element; });
}

void DotObject::DisconnectLine(LineObject* line, ElementObject* element) {
    std::erase_if(_connectedLines, [line](const auto& l) { return !l || l.Get() == line; });
    std::erase_if(_connectedElements,
                  [element](const auto& e) { return !e || e.Get() == element; });
}

void DotObject::Update() {
    TryLinkWithElements();
    // With reduced motion the background stands still: the dots, and so their links.
    if (!Korvane::ComfortSettings::Current().ReducedMotion()) {
        Fly(static_cast<float>(engine::CurrentRun::clock().DeltaTime()));
    }
}

void DotObject::TryLinkWithElements() {
    if (LineCount() >= MAX_CONNECTED_LINE || !_line.IsValid()) {
        return;
    }
    const DotAnimationController* field = Field();
    Korvane::PoolManager* pools = field ? field->Pools() : nullptr;
    if (!pools) {
        return;
    }
    const int found = Physics2D::OverlapCircle(FieldPosition(), LINK_RADIUS,
                                               ContactFilter2D::Only(PhysicsLayer::ELEMENT),
                                               _result, MAX_CONNECTED_LINE);
    // One search can meet several pieces: the cap holds for the lines made on the way.
    for (int i = 0; i < found && LineCount() < MAX_CONNECTED_LINE; ++i) {
        ElementObject* piece = _result[i]->Element();
        if (!piece || IsConnectedTo(piece) ||
            !piece->CanConnectLine(ELineType::DotToElement, piece)) {
            continue;
        }
        auto* line = dynamic_cast<LineObject*>(pools->GetPool(_line)->GetPooledObject());
        if (!line) {
            continue;
        }
        line->Init(this, piece);
        piece->ConnectLine(line);
        _connectedLines.emplace_back(line);
        _connectedElements.emplace_back(piece);
    }
}

bool DotObject::Fly(float deltaTime) {
    const engine::Vec2 here = FieldPosition();
    const engine::Vec2 toDest = _destPos - here;
    const float distance = toDest.Length();
    const float step = _speed * deltaTime;
    const engine::Vec2 next = step >= distance ? _destPos : here + toDest * (step / distance);
    transform().SetPosition({next.x, next.y, 0.0f});

    DotAnimationController* field = Field();
    const bool onPanel = field && field->IsInvalidPos(next);
    if (!onPanel && (_destPos - next).SqrLength() >= ARRIVED_SQUARED) {
        return false;
    }
    ReturnToPool();
    if (field) {
        field->SpawnDot(true);
    }
    return true;
}

void DotObject::OnDisable() {
    // A dot back in its pool lets go of its lines: they would otherwise point at a dot
    // that reappears somewhere else.
    const std::vector<engine::Handle<LineObject>> lines = _connectedLines;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (LineObject* line = it->Get()) {
            line->ClearLine();
        }
    }
    _connectedLines.clear();
    _connectedElements.clear();
}

void DotObject::Render(engine::RenderList& list) {
    list.Add({.layer = engine::SortingLayer::Default,
              .order = 1,
              .space = engine::Space::World,
              .shape = engine::DiscCommand{.center = FieldPosition(),
                                           .radius = PlayfieldLook::Units(_diameterPx) * 0.5f,
                                           .color = engine::colors::Black.WithAlpha(_alpha)}});
}

}  // namespace Varnel
