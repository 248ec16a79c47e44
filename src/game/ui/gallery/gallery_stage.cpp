/*
 * Renders views without a window: the constructor builds an off-screen device and a runtime that
 * shares one render list with it. Step and ShotTo both advance that runtime in frames of DT; Step
 * throws each frame's list away, while ShotTo paints it and saves the picture. If the device can't
 * be made, the runtime and views stay null, so IsReady must be checked before anything else is
 * called.
 */
#include "game/ui/gallery/gallery_stage.h"

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/ui/text_metrics.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "framework/views/view_style.h"

namespace Varnel {

GalleryStage::GalleryStage(engine::Vec2 canvasSize, std::filesystem::path folder)
    : _canvasSize(canvasSize), _folder(std::move(folder)), _camera(canvasSize) {
    _device = engine::RenderDevice::CreateHeadless(static_cast<int>(canvasSize.x),
                                                   static_cast<int>(canvasSize.y), canvasSize);
    if (!_device) {
        return;
    }
    _text = std::make_unique<engine::TextRenderer>(_device->Renderer());
    _painter = std::make_unique<engine::Painter>(*_device, *_text);
    // Layout measures with the renderer that draws, so both agree on every pixel.
    _previousMetrics = engine::TextMetrics::InUse();
    engine::TextMetrics::Use(_text.get());
    _runtime = std::make_unique<engine::Runtime>();
    _runtime->SetRenderList(&_list);
    _views = _runtime->CreateGameObject("UIManager")->AddComponent<Korvane::UIManager>();
    _views->FollowAppScreen(false);
    _views->SetCanvasSize(canvasSize);
    _templates = Korvane::ViewRegistry::I();
}

const SceneContext* GalleryStage::ComposeScene() {
    _scene.reset();
    // A failed compose leaves Scene() null instead of keeping the earlier context.
    if (const std::optional<SceneContext> made = SceneContext::FromRegistry()) {
        _scene.emplace(*made);
    }
    return Scene();
}

GalleryStage::~GalleryStage() {
    // Members are destroyed in reverse order, which would drop _scene before the runtime whose
    // views may still refer to it, so the runtime goes first. The metrics are put back while _text
    // still exists, and only if the constructor got far enough to replace them.
    _runtime.reset();
    if (_device) {
        engine::TextMetrics::Use(_previousMetrics);
    }
}

void GalleryStage::Step(double seconds) {
    // Real time: a popup that stops game time would otherwise hold the stage forever.
    const double end = _runtime->clock().UnscaledTime() + seconds - DT * 0.5;
    // The half frame taken off the end absorbs rounding: Step(0.1) aims at 5.5 frames and so runs
    // 6, and Step(DT) runs exactly one.
    while (_runtime->clock().UnscaledTime() < end) {
        _runtime->Frame(DT, {}, [this] { _list.Clear(); });
    }
}

bool GalleryStage::Shot(const std::string& name) {
    return ShotTo(_folder / (name + ".png"));
}

bool GalleryStage::ShotTo(const std::filesystem::path& file) {
    bool ok = false;
    _runtime->Frame(DT, {}, [&] {
        _device->BeginFrame(Korvane::ViewStyle::PAPER);
        _painter->SetCamera(_camera);
        _list.Draw(*_painter);
        _painter->Finish();
        _device->Present();
        _list.Clear();
        ok = engine::Paths::EnsureDir(file.parent_path()) && _device->SavePng(file);
    });
    if (ok) {
        ++_written;
    } else {
        ++_failures;
        engine::Log::Error("Gallery: could not write ", file.string());
    }
    return ok;
}

}  // namespace Varnel
