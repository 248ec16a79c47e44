#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/command_line.h"
#include "engine/app/frame_report.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

class Runtime;
class RenderDevice;
class TextRenderer;
class Painter;
class RenderList;
class Camera2D;
struct ScriptStep;

// Runs the game: a real window, or headless (no display; frames stepped as fast as
// they can be, input from a script, PNG screenshots). Owns the drawing services for
// the run; game code reaches them through App::Current().
class App {
  public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App* Current();

    // Sets up SDL and the drawing, calls `boot` once the runtime exists, then runs the
    // loop until the window closes (or the headless frames and script are done).
    // Returns the process exit code.
    int Run(const std::function<void(Runtime&)>& boot);

    const AppOptions& Options() const { return options_; }
    // The game's window; null headless.
    SDL_Window* Window() const { return window_; }
    // Puts the window in front of the others, restored if it was minimised (the player
    // asked for the game from outside it); headless, nothing.
    void BringToFront();
    RenderDevice& Device() { return *device_; }
    TextRenderer& Text() { return *text_; }
    Camera2D& Camera() { return *camera_; }
    // The canvas the UI lays out on: 1080 wide, 1920 tall or taller on taller screens.
    Vec2 CanvasSize() const { return canvasSize_; }
    Color Background() const { return background_; }
    void SetBackground(Color color) { background_ = color; }

    // Draws the current render list and writes it as a PNG (headless or windowed).
    bool SaveScreenshot(const std::string& path);

  private:
    struct WindowLoop;

    bool Init();
    void Shutdown();
    int RunWindowed(Runtime& rt, std::vector<ScriptStep> steps);
    // One frame of the window: events, script input, update, drawing.
    void WindowFrame(WindowLoop& loop);
    // The browser build's: the page's visibility as the app's pause.
    void WatchPageVisibility(Runtime& rt);
    int RunHeadless(Runtime& rt, std::vector<ScriptStep> steps);
    // Draws the render list; with a path, also writes the frame as a PNG (into *saved).
    void DrawFrame(const std::string& screenshotPath = {}, bool* saved = nullptr);
    void PumpEvents(Runtime& rt, bool& quit);
    // The player has left: the window goes and the sound stops now, not after the final
    // save and the teardown (the save waits for the disk, which can take a second).
    void LeaveAtOnce();
    // Fits the canvas to the output's shape; called at start and when the window resizes.
    void FitCanvas();

    AppOptions options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<RenderList> list_;
    std::unique_ptr<Camera2D> camera_;
    Color background_ = Color::Hex(0xF6F4EF);
    Vec2 canvasSize_{1080.0f, 1920.0f};
    bool sdlStarted_ = false;
    App* previous_ = nullptr;
    FrameReport frameReport_;
    std::unique_ptr<Runtime> runtime_;        // while Run runs
    std::unique_ptr<WindowLoop> windowLoop_;  // while the window's loop runs
};

}  // namespace engine
