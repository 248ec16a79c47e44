/*
 * Owns the SDL renderer and keeps the mapping that fits the canvas onto its output. Both factories
 * return a finished device or null, and whether a surface came along tells headless from window
 * from then on. A frame runs BeginFrame, the DrawGeometry calls, then Present: the first refreshes
 * the mapping and zeroes the call counter, the last stores the count. Reading pixels back takes
 * its bounds from the mapping, that is, from the output size as last refreshed.
 */
#include "engine/render/render_device.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/log.h"

namespace engine {

CanvasMapping CanvasMapping::Fit(Vec2 canvasSize, Vec2 outputSize) {
    CanvasMapping mapping;
    mapping.canvasSize = canvasSize;
    mapping.outputSize = outputSize;
    // An empty size would give a scale of zero or a division by zero. The defaults, scale 1 and no
    // offset, remain instead, so OutputToCanvas can still divide.
    if (canvasSize.x <= 0.0f || canvasSize.y <= 0.0f || outputSize.x <= 0.0f ||
        outputSize.y <= 0.0f) {
        return mapping;
    }
    // The tighter axis decides: a 1080x1920 canvas on a 1920x1080 output gets min(1.78, 0.5625),
    // is 607.5 wide, and the spare 1312.5 pixels split into bars of 656.25 on the left and right.
    mapping.scale = std::min(outputSize.x / canvasSize.x, outputSize.y / canvasSize.y);
    mapping.offset = (outputSize - canvasSize * mapping.scale) * 0.5f;
    return mapping;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateForWindow(SDL_Window* window, Backend backend,
                                                            Vec2 canvasSize) {
    if (window == nullptr) {
        Log::Error("RenderDevice: no window to draw into");
        return nullptr;
    }
    SDL_Renderer* renderer = nullptr;
    if (backend == Backend::Accelerated) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr) {
            Log::Warning("RenderDevice: no accelerated renderer (", SDL_GetError(),
                         "), using the software one");
        }
    }
    // Reached both when software was asked for and when the accelerated attempt failed.
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Log::Error("RenderDevice: cannot create a renderer: ", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<RenderDevice>(new RenderDevice(renderer, nullptr, canvasSize));
}

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height, Vec2 canvasSize) {
    if (width <= 0 || height <= 0) {
        Log::Error("RenderDevice: invalid headless size ", width, "x", height);
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error("RenderDevice: cannot allocate a ", width, "x", height,
                   " target: ", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error("RenderDevice: cannot create the software renderer: ", SDL_GetError());
        // No device exists yet to own the surface, so it is freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<RenderDevice>(new RenderDevice(renderer, surface, canvasSize));
}

RenderDevice::RenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, Vec2 canvasSize)
    : renderer_(renderer), surface_(surface) {
    // RefreshMapping fits whatever canvas size the mapping holds, so it must be stored first.
    mapping_.canvasSize = canvasSize;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    RefreshMapping();
}

RenderDevice::~RenderDevice() {
    // The headless renderer draws into the surface, so it has to go before the surface does.
    SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

void RenderDevice::SetCanvasSize(Vec2 canvasSize) {
    if (canvasSize.x <= 0.0f || canvasSize.y <= 0.0f) {
        Log::Warning("RenderDevice: ignoring canvas size ", canvasSize.x, "x", canvasSize.y);
        return;
    }
    mapping_.canvasSize = canvasSize;
    RefreshMapping();
}

void RenderDevice::RefreshMapping() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    mapping_ =
        CanvasMapping::Fit(mapping_.canvasSize, {static_cast<float>(w), static_cast<float>(h)});
}

void RenderDevice::BeginFrame(Color background) {
    RefreshMapping();
    // SDL keeps a clip rectangle until it is changed, so one left by the previous frame would cut
    // into this one.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    drawCalls_ = 0;
}

void RenderDevice::DrawGeometry(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                                std::span<const int> indices) {
    // Returns before the counter, so empty batches don't show up as draw calls.
    if (indices.empty()) {
        return;
    }
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void RenderDevice::Present() {
    lastFrameDrawCalls_ = drawCalls_;
    if (surface_ == nullptr) {
        SDL_RenderPresent(renderer_);
    } else {
        // SDL queues render commands; the flush carries them out so that the surface holds the
        // finished pixels.
        SDL_RenderFlush(renderer_);
    }
}

// The caller must free the returned surface. For a window, read before Present, as SDL leaves the
// back buffer undefined afterwards.
SDL_Surface* RenderDevice::ReadFrame() const {
    int w = static_cast<int>(mapping_.outputSize.x);
    int h = static_cast<int>(mapping_.outputSize.y);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (frame == nullptr) {
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels,
                             frame->pitch) != 0) {
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return frame;
}

bool RenderDevice::SavePng(const std::filesystem::path& path) const {
    SDL_Surface* frame = ReadFrame();
    if (frame == nullptr) {
        Log::Error("RenderDevice: cannot read the frame for ", path.string(), ": ", SDL_GetError());
        return false;
    }
    bool saved = IMG_SavePNG(frame, path.string().c_str()) == 0;
    if (!saved) {
        Log::Error("RenderDevice: cannot write ", path.string(), ": ", IMG_GetError());
    }
    SDL_FreeSurface(frame);
    return saved;
}

std::optional<Color> RenderDevice::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= static_cast<int>(mapping_.outputSize.x) ||
        y >= static_cast<int>(mapping_.outputSize.y)) {
        return std::nullopt;
    }
    Uint32 pixel = 0;
    SDL_Rect one{x, y, 1, 1};
    if (SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) {
        return std::nullopt;
    }
    // ARGB8888 has alpha in the top byte: 0xFF336699 becomes r 0x33, g 0x66, b 0x99, a 0xFF, each
    // cast keeping the low eight bits.
    return Color{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                 static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)};
}

}  // namespace engine
