// One frame of the endless play field: 80 dots and 50 to 600 pieces with all their links
// live, first logic only (no drawing), then 150 pieces drawn headless with the software
// renderer, with the draw calls of that frame (also with flat shapes batched with the
// text, as on an accelerated renderer). The logic frame should grow at most
// linearly with the pieces.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/paths.h"
#include "engine/render/painter.h"
#include "engine/render/render_device.h"
#include "engine/render/render_list.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/text_metrics.h"
#include "framework/pool/pool_manager.h"
#include "game/content/all_config.h"
#include "game/content/define.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/utilities.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/user_data.h"
#include "game/scenes/game_scene.h"

namespace {

constexpr int DRAWN_PIECES = 150;
constexpr double DT = 1.0 / 60.0;

// The field as the endless mode lays it out, with pieces spread over the spawn area.
struct Field {
    engine::Runtime rt;

    bool Build(int pieces) {
        engine::Random::Seed(3);
        auto* config = rt.CreateGameObject("AllConfig")->AddComponent<Varnel::AllConfig>();
        if (!config->Load(engine::Paths::ContentDir()) || !config->Init()) {
            return false;
        }
        rt.CreateGameObject("PoolManager")->AddComponent<Korvane::PoolManager>();
        auto* manager = rt.CreateGameObject("GameManager")->AddComponent<Varnel::GameManager>();
        auto* user = rt.CreateGameObject("UserData")->AddComponent<Varnel::UserData>();
        user->SetData("");
        manager->SetUnlockedElements(
            [] { return static_cast<const Varnel::IUnlockedElements*>(Varnel::UserData::I()); });
        rt.CreateGameObject("MinigameSaveData")->AddComponent<Varnel::MinigameSaveData>();
        Varnel::GameModeController* controller = Varnel::GameScene::Build(rt);
        controller->SetPanelScreenRect(engine::Rect{0.0f, 1344.0f, 1080.0f, 576.0f});
        controller->ChangeGameMode(Varnel::EGameMode::Endless);
        for (int i = 0; i < pieces; ++i) {
            controller->SpawnElement(Varnel::Define::TIER_1_ELEMENTS[i % 4]);
        }
        rt.Advance(10, DT);  // links made
        return true;
    }
};

void BM_PlayfieldFrameLogic(benchmark::State& state) {
    Field field;
    if (!field.Build(static_cast<int>(state.range(0)))) {
        state.SkipWithError("no generated content");
        return;
    }
    for (auto _ : state) {
        field.rt.Frame(DT);
    }
}
BENCHMARK(BM_PlayfieldFrameLogic)
    ->ArgName("pieces")
    ->Arg(50)
    ->Arg(150)
    ->Arg(300)
    ->Arg(600)
    ->Unit(benchmark::kMicrosecond);

void BM_PlayfieldFrameDrawnHeadless(benchmark::State& state) {
    auto device = engine::RenderDevice::CreateHeadless(1080, 1920);
    if (!device) {
        state.SkipWithError("no headless renderer");
        return;
    }
    engine::TextRenderer text(device->Renderer());
    engine::Painter painter(*device, text);
    // The software renderer draws flat shapes untextured; sharing the atlas shows the
    // draw calls an accelerated renderer gets.
    painter.ShareAtlasWithShapes(state.range(0) != 0);
    engine::TextMetrics::Use(&text);
    engine::RenderList list;
    Field field;
    field.rt.SetRenderList(&list);
    if (!field.Build(DRAWN_PIECES)) {
        state.SkipWithError("no generated content");
        return;
    }
    painter.SetCamera(Varnel::Utilities::MainCamera());
    for (auto _ : state) {
        list.Clear();
        field.rt.Frame(DT, {}, [&] {
            device->BeginFrame({0xF6, 0xF4, 0xEF, 0xFF});
            list.Draw(painter);
            painter.Finish();
            device->Present();
        });
    }
    state.counters["draw_calls"] = static_cast<double>(device->LastFrameDrawCalls());
    state.counters["commands"] = static_cast<double>(list.Commands().size());
    field.rt.SetRenderList(nullptr);
    engine::TextMetrics::Use(nullptr);
}
BENCHMARK(BM_PlayfieldFrameDrawnHeadless)
    ->ArgName("shapes_share_atlas")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
