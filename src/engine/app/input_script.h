#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Input;

// One line of a headless input script (canvas coordinates of the reference canvas).
struct ScriptStep {
    enum class Kind { Tap, Press, Move, Release, Drag, Key, Type, Wait, Screenshot };
    Kind kind = Kind::Wait;
    Vec2 from{};
    Vec2 to{};
    double seconds = 0.0;
    std::string text;  // key name, typed text or screenshot path
    int line = 0;
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::string error;  // "line N: ..." for the first bad line
    bool ok() const { return error.empty(); }
};

ParsedScript ParseInputScript(const std::string& text);

// Plays a script one frame at a time: feeds each frame's input and says when a
// screenshot is due.
class ScriptPlayer {
  public:
    ScriptPlayer(std::vector<ScriptStep> steps, double dt);

    bool Finished() const { return step_ >= steps_.size(); }
    // Feeds this frame's events into `input`.
    void Feed(Input& input);
    // After the frame: a screenshot the script asked for on this frame, if any.
    std::optional<std::string> TakeScreenshotRequest();

  private:
    void Next();

    std::vector<ScriptStep> steps_;
    double dt_;
    size_t step_ = 0;
    int frameInStep_ = 0;
    std::optional<std::string> screenshot_;
    int pendingKeyUp_ = 0;  // SDL_Keycode to release on the next frame, 0 if none
};

}  // namespace engine
