#pragma once

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/color.h"
#include "engine/render/vec2.h"

namespace engine {

// The portrait reference canvas the UI is laid out on.
inline constexpr Vec2 REFERENCE_CANVAS{1080.0f, 1920.0f};

// How the logical canvas sits on the output: scaled uniformly to fit, centred, with bars
// (letterbox or pillarbox) on the remaining sides. Input goes through OutputToCanvas.
struct CanvasMapping {
    Vec2 canvasSize = REFERENCE_CANVAS;
    Vec2 outputSize = REFERENCE_CANVAS;
    float scale = 1.0f;  // output pixels per canvas pixel
    Vec2 offset;         // output position of the canvas's top-left corner

    static CanvasMapping Fit(Vec2 canvasSize, Vec2 outputSize);

    Vec2 CanvasToOutput(Vec2 canvas) const { return offset + canvas * scale; }
    Vec2 OutputToCanvas(Vec2 output) const { return (output - offset) / scale; }
    // The canvas's area in output pixels.
    Rect CanvasArea() const {
        return {offset.x, offset.y, canvasSize.x * scale, canvasSize.y * scale};
    }
};

// Wraps the SDL renderer everything draws with: a window's, or a software one drawing
// into a memory surface for headless runs (tests, screenshots, benchmarks).
class RenderDevice {
  public:
    enum class Backend { Accelerated, Software };

    // Falls back to the software renderer when no accelerated one can be made.
    static std::unique_ptr<RenderDevice> CreateForWindow(SDL_Window* window, Backend backend,
                                                         Vec2 canvasSize = REFERENCE_CANVAS);
    // Needs no display (SDL_VIDEODRIVER=dummy is fine). Null, with a log line, on failure.
    static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height,
                                                        Vec2 canvasSize = REFERENCE_CANVAS);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    bool IsHeadless() const { return surface_ != nullptr; }

    const CanvasMapping& Mapping() const { return mapping_; }
    void SetCanvasSize(Vec2 canvasSize);

    // Re-reads the output size (the window may have been resized) and clears the whole
    // output, bars included, to `background`.
    void BeginFrame(Color background);
    void Present();

    // Every draw goes through here, so the calls of a frame can be counted.
    void DrawGeometry(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                      std::span<const int> indices);
    // Draw calls since BeginFrame, and in the last presented frame.
    int DrawCalls() const { return drawCalls_; }
    int LastFrameDrawCalls() const { return lastFrameDrawCalls_; }

    // The current frame as a PNG; false with a log line on failure.
    bool SavePng(const std::filesystem::path& path) const;
    // One output pixel of the current frame; nothing outside the output.
    std::optional<Color> ReadPixel(int x, int y) const;

  private:
    RenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, Vec2 canvasSize);
    void RefreshMapping();
    SDL_Surface* ReadFrame() const;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the headless target, owned
    CanvasMapping mapping_;
    int drawCalls_ = 0;
    int lastFrameDrawCalls_ = 0;
};

}  // namespace engine
