#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/render_device.h"
#include "engine/render/render_list.h"
#include "engine/render/text_renderer.h"
#include "game/playfield/scene_context.h"

namespace engine {
class Runtime;
}

namespace Korvane {
class UIManager;
class ViewRegistry;
}  // namespace Korvane

namespace Varnel {

// An off-screen phone of one canvas size with its own runtime and view manager, stepped
// on a manual clock; Shot draws the current frame into a PNG.
class GalleryStage {
  public:
    static constexpr double DT = 1.0 / 60.0;

    GalleryStage(engine::Vec2 canvasSize, std::filesystem::path folder);
    ~GalleryStage();
    GalleryStage(const GalleryStage&) = delete;
    GalleryStage& operator=(const GalleryStage&) = delete;

    bool IsReady() const { return _device != nullptr; }
    engine::Runtime& Runtime() { return *_runtime; }
    Korvane::UIManager& Views() { return *_views; }
    Korvane::ViewRegistry& Templates() { return *_templates; }
    // The context of the managers placed on the stage (a sample player's), once composed;
    // null before, or when a required one is missing (with an error line).
    const SceneContext* ComposeScene();
    const SceneContext* Scene() const { return _scene ? &*_scene : nullptr; }
    engine::TextRenderer& Text() { return *_text; }
    engine::Vec2 CanvasSize() const { return _canvasSize; }
    const std::filesystem::path& Folder() const { return _folder; }

    // Runs frames for `seconds` of real time without drawing.
    void Step(double seconds);
    // Runs one frame, draws it and writes `<folder>/<name>.png`; false on failure.
    bool Shot(const std::string& name);
    // The same into `file` (its folder is made).
    bool ShotTo(const std::filesystem::path& file);
    int Failures() const { return _failures; }
    int Written() const { return _written; }

  private:
    engine::Vec2 _canvasSize;
    std::filesystem::path _folder;
    std::unique_ptr<engine::RenderDevice> _device;
    std::unique_ptr<engine::TextRenderer> _text;
    std::unique_ptr<engine::Painter> _painter;
    engine::RenderList _list;
    engine::Camera2D _camera;
    std::unique_ptr<engine::Runtime> _runtime;
    Korvane::UIManager* _views = nullptr;
    Korvane::ViewRegistry* _templates = nullptr;
    std::optional<SceneContext> _scene;  // outlives the runtime's views (see the destructor)
    // What the layout measured with before this stage: the game's own renderer when a
    // stage is made while the game runs (a share card).
    engine::TextRenderer* _previousMetrics = nullptr;
    int _failures = 0;
    int _written = 0;
};

}  // namespace Varnel
