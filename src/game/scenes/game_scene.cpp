#include "game/scenes/game_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "framework/device/adaptive_resolution.h"
#include "framework/pool/pool_manager.h"
#include "game/modes/challenge_mode.h"
#include "game/modes/daily_mode.h"
#include "game/modes/endless_mode.h"
#include "game/modes/hot_mode.h"
#include "game/playfield/dot_animation_controller.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/physics_2d.h"
#include "game/playfield/physics_2d_raycaster.h"
#include "game/playfield/playfield_templates.h"
#include "game/playfield/tried_pair_mark.h"
#include "game/playfield/utilities.h"
#include "services/ads/ad_layout.h"

namespace Varnel::GameScene {
namespace {

// Where new pieces appear, on the canvas: below the top bar and the money pill, above the
// element panel docked at the bottom, left of the side buttons, inset so a piece's pill (its
// emoji at the piece's position, its name to the right) stays clear of them. A taller
// canvas grows the area downwards with the panel.
constexpr float SPAWN_LEFT = 110.0f;
constexpr float SPAWN_TOP = 390.0f;
constexpr float SPAWN_WIDTH = 600.0f;
// The panel, its margin and the banner strip under it.
constexpr float SPAWN_BOTTOM_MARGIN = 720.0f + services::AdLayout::BANNER_HEIGHT;

engine::Rect SpawnAreaOnCanvas(engine::Vec2 canvas) {
    return {SPAWN_LEFT, SPAWN_TOP, SPAWN_WIDTH, canvas.y - SPAWN_BOTTOM_MARGIN - SPAWN_TOP};
}

// The world camera follows the screen's shape, so a taller phone sees more field at the
// scale of the interface instead of a zoomed one. Set up inactive and woken last: its
// first fit runs on wake, before anything is placed in world units.
void AddScreenFit(engine::Runtime& rt, engine::GameObject* parent) {
    engine::GameObject* go = rt.CreateGameObject("ScreenFit", parent);
    go->SetActive(false);
    auto* fit = go->AddComponent<Korvane::AdaptiveResolution>();
    engine::Camera2D* camera = &Utilities::MainCamera();
    fit->SetCamera(camera);
    // The canvas the camera draws into: it grows with taller screens and keeps the
    // reference shape (letterboxed) on wider ones.
    fit->SetScreenSizeSource([camera] { return camera->ScreenSize(); });
    go->SetActive(true);
}

BoxCollider2D* AddSpawnArea(engine::Runtime& rt, engine::GameObject* parent) {
    engine::GameObject* go = rt.CreateGameObject("SpawnArea", parent);
    go->SetLayer(PhysicsLayer::SPAWN_AREA);
    const engine::Rect onCanvas = SpawnAreaOnCanvas(Utilities::MainCamera().ScreenSize());
    const engine::Vec2 topLeft = Utilities::ScreenToWorld({onCanvas.x, onCanvas.y});
    const engine::Vec2 bottomRight =
        Utilities::ScreenToWorld({onCanvas.Right(), onCanvas.Bottom()});
    go->transform().SetPosition({(topLeft + bottomRight) * 0.5f, 0.0f});
    auto* area = go->AddComponent<BoxCollider2D>();
    area->size = {bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
    return area;
}

}  // namespace

GameModeController* Build(engine::Runtime& rt) {
    engine::GameObject* root = rt.CreateGameObject("GameModeController");
    AddScreenFit(rt, root);
    auto* controller = root->AddComponent<GameModeController>();
    root->AddComponent<TriedPairMark>()->SetField(controller);
    controller->SetHolder(rt.CreateGameObject("Holder", root));
    controller->SetSpawnArea(AddSpawnArea(rt, root));
    engine::GameObject* modes = rt.CreateGameObject("Modes", root);
    controller->AddGameMode(rt.CreateGameObject("EndlessMode", modes)->AddComponent<EndlessMode>());
    controller->AddGameMode(
        rt.CreateGameObject("ChallengeMode", modes)->AddComponent<ChallengeMode>());
    controller->AddGameMode(rt.CreateGameObject("HotMode", modes)->AddComponent<HotMode>());
    controller->AddGameMode(rt.CreateGameObject("DailyMode", modes)->AddComponent<DailyMode>());

    engine::GameObject* dotsRoot = rt.CreateGameObject("DotAnimationController");
    auto* dots = dotsRoot->AddComponent<DotAnimationController>();
    // Lines first: the dots draw over them anyway, but the tree then reads back to front.
    engine::GameObject* lineHolder = rt.CreateGameObject("LineHolder", dotsRoot);
    engine::GameObject* dotHolder = rt.CreateGameObject("DotHolder", dotsRoot);
    dots->SetHolders(dotHolder, lineHolder);
    dots->SetDotTemplate(PlayfieldTemplates::DotTemplate());
    dots->SetPools(Korvane::PoolManager::I());
    dots->SetField(controller);
    controller->SetDots(dots);

    rt.CreateGameObject("Physics2DRaycaster")->AddComponent<Physics2DRaycaster>();
    return controller;
}

void Register(engine::Runtime& rt) {
    rt.RegisterScene(GAME_SCENE, [&rt](engine::Scene&) { Build(rt); });
}

}  // namespace Varnel::GameScene
