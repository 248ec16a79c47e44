#include "engine/app/app.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/dev_settings.h"
#include "engine/app/input_script.h"
#include "engine/app/launch_intent.h"
#include "engine/app/page_services.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/render_device.h"
#include "engine/render/render_list.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/text_metrics.h"

namespace engine {
namespace {

App*& CurrentApp() {
    static App* current = nullptr;
    return current;
}

// The window opens phone-shaped: half the reference canvas.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr double kMaxFrameDelta = 0.1;  // a stall (debugger, drag of the window) is one long frame
// Rasterising a page frame may do: a browser marks a task of over 50 ms as blocking, and
// a slow phone runs four times slower than the machines that measure it.
[[maybe_unused]] constexpr double kPageRasterBudgetSeconds = 0.006;

}  // namespace

// The window loop's state between frames.
struct App::WindowLoop {
    Runtime& rt;
    ScriptPlayer player;
    bool scripted = false;
    int code = 0;
    bool quit = false;
    int frame = 0;
    Uint64 last = SDL_GetPerformanceCounter();
};

App::App(AppOptions options) : options_(std::move(options)) {
    previous_ = CurrentApp();
    CurrentApp() = this;
}

App::~App() {
    Shutdown();
    CurrentApp() = previous_;
}

App* App::Current() {
    return CurrentApp();
}

bool App::Init() {
    if (options_.headless) {
        // No display needed: SDL's dummy video and a memory surface to draw into.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        Log::Error("SDL could not start: ", SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    if (options_.headless) {
        device_ = RenderDevice::CreateHeadless(
            options_.width > 0 ? options_.width : static_cast<int>(REFERENCE_CANVAS.x),
            options_.height > 0 ? options_.height : static_cast<int>(REFERENCE_CANVAS.y));
    } else {
        window_ = SDL_CreateWindow("Elemix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width > 0 ? options_.width : kWindowWidth,
                                   options_.height > 0 ? options_.height : kWindowHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Log::Error("The window could not open: ", SDL_GetError());
            return false;
        }
        SDL_SetWindowMinimumSize(window_, 270, 480);
#ifdef __EMSCRIPTEN__
        InstallPageServices();
#endif
        device_ = RenderDevice::CreateForWindow(window_, RenderDevice::Backend::Accelerated);
    }
    if (!device_) {
        return false;
    }
    text_ = std::make_unique<TextRenderer>(device_->Renderer());
#ifdef __EMSCRIPTEN__
    // The page's frames run on the browser's own thread: a screen's pictures are
    // rasterised over a few frames rather than in one long one that blocks the page.
    text_->SetFrameBudget(kPageRasterBudgetSeconds);
#endif
    TextMetrics::Use(text_.get());  // layout measures with the renderer that draws
    painter_ = std::make_unique<Painter>(*device_, *text_);
    list_ = std::make_unique<RenderList>();
    camera_ = std::make_unique<Camera2D>(REFERENCE_CANVAS);
    FitCanvas();
    return true;
}

void App::FitCanvas() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(device_->Renderer(), &w, &h);
    Vec2 canvas = REFERENCE_CANVAS;
    if (w > 0 && h > 0 && static_cast<float>(h) / w > REFERENCE_CANVAS.y / REFERENCE_CANVAS.x) {
        canvas.y = REFERENCE_CANVAS.x * h / w;  // taller phones: more canvas, same width
    }
    if (!(canvas == canvasSize_) || !(device_->Mapping().canvasSize == canvas)) {
        canvasSize_ = canvas;
        device_->SetCanvasSize(canvas);
        camera_->SetScreenSize(canvas);
    }
}

void App::Shutdown() {
    TextMetrics::Use(nullptr);
    painter_.reset();
    text_.reset();
    list_.reset();
    device_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (sdlStarted_) {
        SDL_Quit();
        sdlStarted_ = false;
    }
}

int App::Run(const std::function<void(Runtime&)>& boot) {
    for (const auto& [key, value] : options_.settings) {
        DevSettings::Set(key, value);
    }
    LaunchIntent::SetOpenedFromNotification(options_.fromNotification);
    if (!options_.dataDir.empty()) {
        Paths::SetDataDir(options_.dataDir);
    }
    Log::SetConsoleLevel(options_.verbose ? LogLevel::Info : LogLevel::Warning);
    if (Paths::EnsureDir(Paths::DataDir())) {
        Log::OpenFile((Paths::DataDir() / "elemix.log").string());
    }
    Log::Info("Assets from ", Paths::AssetsDir().string(), ", content from ",
              Paths::ContentDir().string());

    // The script is read before anything starts so that a bad one fails fast.
    std::vector<ScriptStep> steps;
    if (!options_.script.empty()) {
        std::error_code error;
        if (std::filesystem::is_directory(options_.script, error)) {
            std::fprintf(stderr, "elemix: script %s is a folder, not a file\n",
                         options_.script.c_str());
            return 2;
        }
        std::ifstream file(options_.script);
        if (!file) {
            std::fprintf(stderr, "elemix: cannot read script %s\n", options_.script.c_str());
            return 2;
        }
        std::stringstream text;
        text << file.rdbuf();
        ParsedScript parsed = ParseInputScript(text.str());
        if (!parsed.ok()) {
            std::fprintf(stderr, "elemix: %s\n", parsed.error.c_str());
            return 2;
        }
        steps = std::move(parsed.steps);
    }

    if (!Init()) {
        return 1;
    }
    int code = 0;
    {
        // Owned by the app, not this frame: in the browser the loop outlives this call.
        runtime_ = std::make_unique<Runtime>();
        Runtime& rt = *runtime_;
        rt.SetRenderList(list_.get());
        // The preference store writes only when asked: whenever the game may be
        // stopped (background, focus loss, quit).
        auto savePrefs = [] { PreferenceStore::Shared().Save(); };
        rt.OnApplicationPause.Subscribe([savePrefs](bool paused) {
            if (paused) {
                savePrefs();
            }
        });
        rt.OnApplicationFocus.Subscribe([savePrefs](bool focused) {
            if (!focused) {
                savePrefs();
            }
        });
        rt.OnApplicationQuit.Subscribe(savePrefs);
        boot(rt);
        if (options_.headless) {
            code = RunHeadless(rt, std::move(steps));
        } else {
            code = RunWindowed(rt, std::move(steps));
        }
        code = code != 0 ? code : rt.ExitCode();
        LeaveAtOnce();
        rt.NotifyQuit();
        runtime_.reset();
    }
    for (const std::string& key : DevSettings::Unread()) {
        Log::Warning("--set ", key, ": this game has no such setting; it was ignored");
    }
    Log::CloseFile();
    return code;
}

void App::LeaveAtOnce() {
    if (window_) {
        SDL_HideWindow(window_);
    }
    AudioSystem::Get().StopAll();
}

void App::DrawFrame(const std::string& screenshotPath, bool* saved) {
    device_->BeginFrame(background_);
    text_->BeginFrame(!screenshotPath.empty());  // a screenshot shows every picture
    painter_->SetCamera(*camera_);
    list_->Draw(*painter_);
    painter_->Finish();
    // Read back before presenting: a window's back buffer is undefined afterwards.
    if (!screenshotPath.empty()) {
        const std::filesystem::path file(screenshotPath);
        if (file.has_parent_path()) {
            Paths::EnsureDir(file.parent_path());
        }
        *saved = device_->SavePng(file);
        Log::Info("Screenshot ", file.string(), ": ", device_->DrawCalls(), " draw calls");
    }
    device_->Present();
}

void App::BringToFront() {
    if (!window_) {
        return;
    }
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) {
        SDL_RestoreWindow(window_);
    }
    SDL_RaiseWindow(window_);
}

bool App::SaveScreenshot(const std::string& path) {
    bool saved = false;
    DrawFrame(path.empty() ? std::string("screenshot.png") : path, &saved);
    return saved;
}

int App::RunHeadless(Runtime& rt, std::vector<ScriptStep> steps) {
    ScriptPlayer player(std::move(steps), options_.dt);
    int code = 0;
    bool finalShotTaken = false;
    // Frames are only drawn when a screenshot is due: stepping stays fast.
    for (int frame = 0; frame < options_.frames || !player.Finished(); ++frame) {
        rt.Frame(
            options_.dt, [&](Input& input) { player.Feed(input); },
            [&] {
                if (auto shot = player.TakeScreenshotRequest(); shot && !SaveScreenshot(*shot)) {
                    code = 1;
                }
                const bool last = frame + 1 >= options_.frames && player.Finished();
                if (last && !options_.screenshot.empty()) {
                    finalShotTaken = true;
                    if (!SaveScreenshot(options_.screenshot)) {
                        code = 1;
                    }
                }
                list_->Clear();
            });
    }
    if (!finalShotTaken && !options_.screenshot.empty() && !SaveScreenshot(options_.screenshot)) {
        code = 1;
    }
    return code;
}

int App::RunWindowed(Runtime& rt, std::vector<ScriptStep> steps) {
    // A script drives the real window too (end-to-end runs under a virtual display):
    // its input comes on top of the window's, and the app quits once it is done and
    // --frames have passed. Without a script a window runs until closed, unless --frames
    // is given.
    const bool scripted = !steps.empty();
    windowLoop_.reset(new WindowLoop{rt, ScriptPlayer(std::move(steps), options_.dt), scripted});
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: one frame per animation frame of the page. This call
    // does not return; the page keeps running on the app's state.
    WatchPageVisibility(rt);
    emscripten_set_main_loop_arg(
        [](void* app) {
            App& self = *static_cast<App*>(app);
            self.WindowFrame(*self.windowLoop_);
        },
        this, 0, 1);
#endif
    while (!windowLoop_->quit) {
        WindowFrame(*windowLoop_);
    }
    const int code = windowLoop_->code;
    windowLoop_.reset();
    return code;
}

void App::WindowFrame(WindowLoop& loop) {
    Runtime& rt = loop.rt;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // A scripted run steps the game clock by --dt per frame, as headless does, so the
    // script's waits line up with the game whatever the frame rate.
    const double dt =
        loop.scripted ? options_.dt : std::min(kMaxFrameDelta, (now - loop.last) / frequency);
    loop.last = now;
    rt.Frame(
        dt,
        [&](Input& input) {
            PumpEvents(rt, loop.quit);
            if (loop.scripted) {
                loop.player.Feed(input);
            }
        },
        [&] {
            bool saved = true;
            const auto shot = loop.player.TakeScreenshotRequest();
            DrawFrame(shot ? *shot : std::string(), &saved);
            loop.code = saved ? loop.code : 1;
            if (options_.verbose) {
                frameReport_.FrameDrawn(SDL_GetPerformanceCounter() / frequency,
                                        device_->LastFrameDrawCalls());
            }
            list_->Clear();
        });
    ++loop.frame;
    // In the browser the page stays when this says quit: only the player closes it.
    if ((loop.scripted || options_.framesGiven) && loop.player.Finished() &&
        loop.frame >= options_.frames) {
        loop.quit = true;
    }
}

#ifdef __EMSCRIPTEN__
// A page that goes out of sight is the phone's app going to the background: the game
// saves now, in the browser's event, since no animation frame comes while it is hidden.
void App::WatchPageVisibility(Runtime& rt) {
    emscripten_set_visibilitychange_callback(
        &rt, 0, [](int, const EmscriptenVisibilityChangeEvent* event, void* runtime) {
            static_cast<Runtime*>(runtime)->NotifyPause(event->hidden != 0);
            return 0;
        });
}
#endif

void App::PumpEvents(Runtime& rt, bool& quit) {
    Input& input = rt.input();
    // Window points to output pixels (they differ on high-density screens), then to canvas.
    auto toCanvas = [&](int x, int y) {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(device_->Renderer(), &ow, &oh);
        const Vec2 output{x * static_cast<float>(ow) / std::max(1, ww),
                          y * static_cast<float>(oh) / std::max(1, wh)};
        return device_->Mapping().OutputToCanvas(output);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                rt.NotifyPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                rt.NotifyPause(false);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    FitCanvas();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    rt.NotifyFocus(false);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    rt.NotifyFocus(true);
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    rt.NotifyPause(true);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    rt.NotifyPause(false);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    input.FeedPointerMove(toCanvas(e.button.x, e.button.y));
                    input.FeedPointerDown(toCanvas(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    input.FeedPointerUp(toCanvas(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                input.FeedPointerMove(toCanvas(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input.FeedWheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
                break;
            }
            case SDL_KEYDOWN:
                if (!e.key.repeat) {
                    input.FeedKeyDown(e.key.keysym.sym);
                }
                break;
            case SDL_KEYUP:
                input.FeedKeyUp(e.key.keysym.sym);
                break;
            case SDL_TEXTINPUT:
                input.FeedText(e.text.text);
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
