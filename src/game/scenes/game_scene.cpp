#include "game/scenes/game_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/render_device.h"
#include "game/modes/endless_mode.h"
#include "game/playfield/dot_animation_controller.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/physics_2d.h"
#include "game/playfield/physics_2d_raycaster.h"
#include "game/playfield/playfield_templates.h"
#include "game/playfield/utilities.h"

namespace Varnel::GameScene {
namespace {

// Where new pieces appear, on the reference canvas: below the top bar and the money pill,
// above the element panel (the bottom 30%), left of the side buttons, inset so a piece's
// pill (its emoji at the piece's position, its name to the right) stays clear of them.
constexpr engine::Rect SPAWN_AREA_ON_CANVAS{110.0f, 390.0f, 600.0f, 810.0f};

BoxCollider2D* AddSpawnArea(engine::Runtime& rt, engine::GameObject* parent) {
    engine::GameObject* go = rt.CreateGameObject("SpawnArea", parent);
    go->SetLayer(PhysicsLayer::SPAWN_AREA);
    const engine::Vec2 topLeft =
        Utilities::ScreenToWorld({SPAWN_AREA_ON_CANVAS.x, SPAWN_AREA_ON_CANVAS.y});
    const engine::Vec2 bottomRight =
        Utilities::ScreenToWorld({SPAWN_AREA_ON_CANVAS.Right(), SPAWN_AREA_ON_CANVAS.Bottom()});
    go->transform().SetPosition({(topLeft + bottomRight) * 0.5f, 0.0f});
    auto* area = go->AddComponent<BoxCollider2D>();
    area->size = {bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
    return area;
}

}  // namespace

GameModeController* Build(engine::Runtime& rt) {
    engine::GameObject* root = rt.CreateGameObject("GameModeController");
    auto* controller = root->AddComponent<GameModeController>();
    controller->SetHolder(rt.CreateGameObject("Holder", root));
    controller->SetSpawnArea(AddSpawnArea(rt, root));
    engine::GameObject* modes = rt.CreateGameObject("Modes", root);
    controller->AddGameMode(rt.CreateGameObject("EndlessMode", modes)->AddComponent<EndlessMode>());

    engine::GameObject* dotsRoot = rt.CreateGameObject("DotAnimationController");
    auto* dots = dotsRoot->AddComponent<DotAnimationController>();
    // Lines first: the dots draw over them anyway, but the tree then reads back to front.
    engine::GameObject* lineHolder = rt.CreateGameObject("LineHolder", dotsRoot);
    engine::GameObject* dotHolder = rt.CreateGameObject("DotHolder", dotsRoot);
    dots->SetHolders(dotHolder, lineHolder);
    dots->SetDotTemplate(PlayfieldTemplates::DotTemplate());

    rt.CreateGameObject("Physics2DRaycaster")->AddComponent<Physics2DRaycaster>();
    return controller;
}

void Register(engine::Runtime& rt) {
    rt.RegisterScene(NAME, [&rt](engine::Scene&) { Build(rt); });
}

}  // namespace Varnel::GameScene
