/*
 * Writes PNG screenshots of the drawn frame. The shortcut in LateUpdate or a direct call settles
 * the size, Schedule names the file and starts a routine, and the routine calls the capture
 * function at the end of the frame. The default capture saves the frame at the output's size, then
 * rescales the file in place if another size was asked for. Callers get the path before the file
 * is written, so a later failure does not reach them.
 */
#include "framework/device/screenshot_handler.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/app/app.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/render/render_device.h"
#include "framework/device/device_info.h"

namespace Korvane {
namespace {

// Rewrites the PNG at `path` at width x height (smooth scaling).
bool ResizePng(const std::string& path, int width, int height) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        engine::Log::Error("Screenshot: cannot read back ", path, ": ", IMG_GetError());
        return false;
    }
    bool ok = false;
    // SDL_SoftStretchLinear needs 32-bit surfaces of the same format, so the loaded picture is
    // converted to match the target.
    SDL_Surface* source = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed conversion or allocation is caught here, which leaves one cleanup path for all
    // outcomes; SDL_FreeSurface accepts null.
    if (source && target && SDL_SoftStretchLinear(source, nullptr, target, nullptr) == 0) {
        // The picture is already in memory, so its own file can be overwritten.
        ok = IMG_SavePNG(target, path.c_str()) == 0;
    }
    if (!ok) {
        engine::Log::Error("Screenshot: cannot resize ", path, ": ", SDL_GetError());
    }
    SDL_FreeSurface(target);
    SDL_FreeSurface(source);
    SDL_FreeSurface(loaded);
    return ok;
}

}  // namespace

bool CaptureAppFrame(const std::string& path, int width, int height) {
    engine::App* app = engine::App::Current();
    if (!app) {
        engine::Log::Error("Screenshot: no app to capture");
        return false;
    }
    engine::RenderDevice& device = app->Device();
    if (!device.SavePng(path)) {
        return false;
    }
    const engine::Vec2 output = device.Mapping().outputSize;
    // Compared in whole pixels; a frame that already has the wanted size is left as saved.
    if (static_cast<int>(output.x) == width && static_cast<int>(output.y) == height) {
        return true;
    }
    return ResizePng(path, width, height);
}

std::string ScreenshotHandler::FileName(const std::string& folder, int width, int height,
                                        std::time_t when) {
    std::tm local{};
    // localtime_r fills the caller's struct, where localtime would use a shared buffer.
    localtime_r(&when, &local);
    // The stamp takes 19 characters and the terminator, so 32 leaves room.
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    return folder + "/screenshot_" + std::to_string(width) + "x" + std::to_string(height) + "_" +
           stamp + ".png";
}

void ScreenshotHandler::LateUpdate() {
    if (!DeviceInfo::IsDevelopment) {
        return;
    }
    if (!engine::Runtime::Current()->input().GetKeyDown(screenshotShortcut)) {
        return;
    }
    if (method == Methods::ScreenCapture) {
        TakeScreenCaptureScreenshot();
    } else {
        TakeRenderTextureScreenshot();
    }
}

std::string ScreenshotHandler::TakeScreenCaptureScreenshot() {
    engine::Vec2 screen = engine::REFERENCE_CANVAS;
    if (engine::App* app = engine::App::Current()) {
        screen = app->Device().Mapping().outputSize;
    }
    // A multiplier below 1 counts as 1. At 3, a 1080x1920 output is written as 3240x5760.
    const int multiplier = std::max(1, gameViewSizeMultiplier);
    return Schedule(static_cast<int>(screen.x) * multiplier,
                    static_cast<int>(screen.y) * multiplier);
}

std::string ScreenshotHandler::TakeRenderTextureScreenshot() {
    // An empty name tells the caller that no picture was scheduled.
    if (!engine::Runtime::Current() || !IsActiveAndEnabled()) {
        return "";
    }
    return Schedule(resolutionWidth, resolutionHeight);
}

std::string ScreenshotHandler::Schedule(int width, int height) {
    // Stops a zero or negative size, from the authored fields or an empty output, before a folder
    // or routine is made.
    if (width <= 0 || height <= 0) {
        engine::Log::Error("Screenshot: bad size ", width, "x", height);
        return "";
    }
    engine::Paths::EnsureDir(_folderPath);
    const std::string path = FileName(_folderPath, width, height, std::time(nullptr));
    StartRoutine(
        WriteAfterDrawing(_capture ? _capture : Capture(&CaptureAppFrame), path, width, height));
    return path;
}

// Static, with parameters taken by value: the coroutine keeps its own copies across the wait,
// where references to Schedule's locals would dangle.
engine::Routine ScreenshotHandler::WriteAfterDrawing(Capture capture, std::string path, int width,
                                                     int height) {
    co_await engine::WaitForEndOfFrame{};
    if (capture(path, width, height)) {
        engine::Log::Info("Screenshot written: ", path);
    }
}

}  // namespace Korvane
