/*
 * Turns a text script into a list of steps, then replays them as input frame by frame.
 * ParseInputScript checks each line against kSyntax and stops at the first bad one, so the caller
 * gets either the whole script or an error with no steps. ScriptPlayer keeps its place with step_
 * and frameInStep_; a Feed call works on at most one step and moves on through Next when that step
 * is done.
 */
#include "engine/app/input_script.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/core/input.h"

namespace engine {
namespace {

struct Syntax {
    const char* name;
    ScriptStep::Kind kind;
    int numbers;  // how many numbers follow
    bool takesText;
};

// A new step word needs a row here, a case in Feed and, unless its values are a single point, a
// case in the parser's switch. The parser reads at most five numbers, the size of its array `n`.
constexpr Syntax kSyntax[] = {
    {"tap", ScriptStep::Kind::Tap, 2, false},
    {"press", ScriptStep::Kind::Press, 2, false},
    {"move", ScriptStep::Kind::Move, 2, false},
    {"release", ScriptStep::Kind::Release, 2, false},
    {"drag", ScriptStep::Kind::Drag, 5, false},
    {"key", ScriptStep::Kind::Key, 0, true},
    {"type", ScriptStep::Kind::Type, 0, true},
    {"wait", ScriptStep::Kind::Wait, 1, false},
    {"screenshot", ScriptStep::Kind::Screenshot, 0, true},
};

// The word counts only if stod uses all of it and the result is finite, so "12px", "nan" and "inf"
// fail. The catch covers words that hold no number and values too large for a double.
bool ReadNumber(const std::string& word, double& out) {
    try {
        size_t used = 0;
        out = std::stod(word, &used);
        return used == word.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// Rounds to the nearest whole frame but never below one: with a dt of 0.02, 0.5 seconds is 25
// frames and 0 seconds is 1.
int FramesFor(double seconds, double dt) {
    return std::max(1, static_cast<int>(std::lround(seconds / dt)));
}

}  // namespace

ParsedScript ParseInputScript(const std::string& text) {
    ParsedScript result;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline cuts at the newline only, so a file with Windows line ends leaves a '\r' that a
        // `type` step would otherwise take as text.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string w; words >> w;) {
            parts.push_back(w);
        }
        if (parts.empty() || parts[0][0] == '#') {
            continue;
        }
        // Drops the steps read so far, so that a failed parse never leaves half a script to play.
        auto fail = [&](const std::string& why) {
            result.error = "script line " + std::to_string(number) + ": " + why + ": " + line;
            result.steps.clear();
            return result;
        };
        const Syntax* syntax = nullptr;
        for (const Syntax& s : kSyntax) {
            if (parts[0] == s.name) {
                syntax = &s;
            }
        }
        if (!syntax) {
            return fail("unknown step '" + parts[0] + "'");
        }
        // Handled before the count check below, because typed text may split into any number of
        // words.
        if (syntax->kind == ScriptStep::Kind::Type) {
            // Everything after "type " is typed, spaces included.
            ScriptStep step;
            step.kind = ScriptStep::Kind::Type;
            step.line = number;
            // The first "type" in the line is the step word itself, even after leading spaces. One
            // space after it is the separator and further ones are kept: "type  hi" types " hi",
            // and a bare "type" gives empty text.
            size_t from = line.find("type") + 4;
            if (from < line.size() && line[from] == ' ') {
                ++from;
            }
            step.text = line.substr(std::min(from, line.size()));
            result.steps.push_back(step);
            continue;
        }
        // The step word counts as one part: `drag` needs 1 + 5 = 6 parts, `key` needs 1 + 1 = 2. A
        // screenshot path therefore cannot contain spaces.
        const size_t expected = 1 + syntax->numbers + (syntax->takesText ? 1 : 0);
        if (parts.size() != expected) {
            return fail("'" + parts[0] + "' takes " + std::to_string(expected - 1) + " values");
        }
        ScriptStep step;
        step.kind = syntax->kind;
        step.line = number;
        double n[5] = {};
        for (int i = 0; i < syntax->numbers; ++i) {
            if (!ReadNumber(parts[1 + i], n[i])) {
                return fail("'" + parts[1 + i] + "' is not a number");
            }
        }
        switch (step.kind) {
            case ScriptStep::Kind::Drag:
                step.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
                step.to = {static_cast<float>(n[2]), static_cast<float>(n[3])};
                step.seconds = n[4];
                if (step.seconds < 0.0) {
                    return fail("a drag cannot take negative time");
                }
                break;
            case ScriptStep::Kind::Wait:
                step.seconds = n[0];
                if (step.seconds < 0.0) {
                    return fail("cannot wait negative time");
                }
                break;
            case ScriptStep::Kind::Key:
                step.text = parts[1];
                // Refusing unknown names here also keeps SDLK_UNKNOWN, which is 0, out of
                // pendingKeyUp_, where 0 means that no key is held.
                if (Input::KeyFromName(step.text) == SDLK_UNKNOWN) {
                    return fail("unknown key '" + step.text + "'");
                }
                break;
            case ScriptStep::Kind::Screenshot:
                step.text = parts[1];
                break;
            default:
                // Tap, Press, Move and Release carry a single point, stored as both ends.
                step.from = step.to = {static_cast<float>(n[0]), static_cast<float>(n[1])};
        }
        result.steps.push_back(step);
    }
    return result;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> steps, double dt)
    : steps_(std::move(steps)), dt_(dt) {}

void ScriptPlayer::Next() {
    ++step_;
    frameInStep_ = 0;
}

void ScriptPlayer::Feed(Input& input) {
    // Comes before the Finished check, so that a key pressed by the last step is still released
    // when Feed is called once more.
    if (pendingKeyUp_ != 0) {
        input.FeedKeyUp(pendingKeyUp_);
        pendingKeyUp_ = 0;
    }
    if (Finished()) {
        return;
    }
    const ScriptStep& s = steps_[step_];
    switch (s.kind) {
        case ScriptStep::Kind::Tap:
            // Down on one frame, up on the next: a real tap spans frames.
            if (frameInStep_ == 0) {
                input.FeedPointerDown(s.from);
                ++frameInStep_;
            } else {
                input.FeedPointerUp(s.from);
                Next();
            }
            return;
        case ScriptStep::Kind::Press:
            input.FeedPointerMove(s.from);
            input.FeedPointerDown(s.from);
            Next();
            return;
        case ScriptStep::Kind::Move:
            input.FeedPointerMove(s.from);
            Next();
            return;
        case ScriptStep::Kind::Release:
            input.FeedPointerMove(s.from);
            input.FeedPointerUp(s.from);
            Next();
            return;
        case ScriptStep::Kind::Drag: {
            // With 25 moves the drag takes 27 frames: down on frame 0, moves on frames 1 to 25,
            // the last landing exactly on s.to, and up on frame 26. A drag of 0 seconds still
            // makes one move.
            const int moves = FramesFor(s.seconds, dt_);
            if (frameInStep_ == 0) {
                input.FeedPointerDown(s.from);
            } else if (frameInStep_ <= moves) {
                input.FeedPointerMove(
                    Vec2::Lerp(s.from, s.to, static_cast<float>(frameInStep_) / moves));
            } else {
                input.FeedPointerUp(s.to);
                Next();
                return;
            }
            ++frameInStep_;
            return;
        }
        case ScriptStep::Kind::Key: {
            const SDL_Keycode key = Input::KeyFromName(s.text);
            input.FeedKeyDown(key);
            pendingKeyUp_ = key;
            Next();
            return;
        }
        case ScriptStep::Kind::Type:
            input.FeedText(s.text);
            Next();
            return;
        case ScriptStep::Kind::Wait:
            // The count goes up before the test, so a wait of 25 frames ends on its 25th call, and
            // the next step starts on the call after that.
            if (++frameInStep_ >= FramesFor(s.seconds, dt_) || s.seconds == 0.0) {
                Next();
            }
            return;
        case ScriptStep::Kind::Screenshot:
            screenshot_ = s.text;
            Next();
            return;
    }
}

std::optional<std::string> ScriptPlayer::TakeScreenshotRequest() {
    // Empties the request as it is read, so each screenshot is handed out once. It has to be taken
    // before a later screenshot step runs, which would overwrite the path.
    return std::exchange(screenshot_, std::nullopt);
}

}  // namespace engine
