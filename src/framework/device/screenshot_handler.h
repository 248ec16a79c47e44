#pragma once

#include <SDL_keycode.h>

#include <ctime>
#include <functional>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Camera2D;
}

namespace Korvane {

// A development tool: the shortcut key writes a PNG of the screen into `_folderPath`
// (development builds only; in a release build the key does nothing, the two calls
// still work). The picture is taken after the frame has been drawn.
class ScreenshotHandler : public engine::Component {
  public:
    enum class Methods { ScreenCapture = 0, RenderTexture = 1 };

    // Writes the frame just drawn, resized to width x height, to `path`.
    using Capture = std::function<bool(const std::string& path, int width, int height)>;

    Methods method = Methods::ScreenCapture;
    SDL_Keycode screenshotShortcut = SDLK_k;
    int gameViewSizeMultiplier = 3;
    engine::Camera2D* targetCamera = nullptr;
    int resolutionWidth = 1080;
    int resolutionHeight = 1920;

    void SetFolderPath(std::string folder) { _folderPath = std::move(folder); }
    const std::string& FolderPath() const { return _folderPath; }
    // By default the app's drawing device; tests put in their own.
    void SetCapture(Capture capture) { _capture = std::move(capture); }

    // The screen at `gameViewSizeMultiplier` times its size. Returns the file name.
    std::string TakeScreenCaptureScreenshot();
    // The picture at resolutionWidth x resolutionHeight; empty when nothing is running.
    std::string TakeRenderTextureScreenshot();

    // "<folder>/screenshot_<w>x<h>_<yyyy-MM-dd_HH-mm-ss>.png", in local time.
    static std::string FileName(const std::string& folder, int width, int height, std::time_t when);

  protected:
    void LateUpdate() override;

  private:
    std::string Schedule(int width, int height);
    static engine::Routine WriteAfterDrawing(Capture capture, std::string path, int width,
                                             int height);

    std::string _folderPath = ".";
    Capture _capture;
};

// Saves the app's last drawn frame, resized, as a PNG.
bool CaptureAppFrame(const std::string& path, int width, int height);

}  // namespace Korvane
