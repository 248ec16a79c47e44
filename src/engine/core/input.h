#pragma once

#include <SDL_keycode.h>

#include <string>
#include <unordered_set>

#include "engine/core/math.h"

namespace engine {

// Pointer and keyboard state of the current frame. Positions are in canvas units: the
// 1080x1920 portrait reference canvas, origin at the top-left, y down. The backend
// feeds events; the rest of the game reads the state.
class Input {
  public:
    // Clears the "this frame" flags; called by the runtime before the frame's events.
    void BeginFrame();

    void FeedPointerDown(Vec2 position);
    void FeedPointerMove(Vec2 position);
    void FeedPointerUp(Vec2 position);
    void FeedKeyDown(SDL_Keycode key);
    void FeedKeyUp(SDL_Keycode key);
    void FeedText(const std::string& utf8);
    // Mouse wheel turns (notches; y > 0 away from the player, x > 0 to the right).
    void FeedWheel(Vec2 notches);

    Vec2 PointerPosition() const { return position_; }
    bool IsPointerHeld() const { return held_; }
    bool PointerPressedThisFrame() const { return pressedThisFrame_; }
    bool PointerReleasedThisFrame() const { return releasedThisFrame_; }
    bool PointerMovedThisFrame() const { return movedThisFrame_; }
    // The wheel's turns this frame, summed; zero when it did not turn.
    Vec2 WheelThisFrame() const { return wheel_; }

    bool GetKeyDown(SDL_Keycode key) const { return keysDown_.contains(key); }
    bool AnyKeyDownThisFrame() const { return !keysDown_.empty(); }
    bool GetKey(SDL_Keycode key) const { return keysHeld_.contains(key); }
    // Escape on desktop, the system back key on Android.
    bool BackPressedThisFrame() const;
    const std::string& TextThisFrame() const { return text_; }

    // Key names for scripts and settings ("escape", "back", "return", "a"...).
    static SDL_Keycode KeyFromName(const std::string& name);

  private:
    Vec2 position_{};
    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool movedThisFrame_ = false;
    Vec2 wheel_{};
    std::unordered_set<SDL_Keycode> keysDown_;
    std::unordered_set<SDL_Keycode> keysHeld_;
    std::string text_;
};

}  // namespace engine
