/*
 * Turns fed events into state that can be read during a frame. BeginFrame clears what belongs to
 * one frame, while the pointer position, the held flag and the held keys carry over until another
 * event changes them. A press followed by a release in one frame sets both flags.
 */
#include "engine/core/input.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <cctype>

namespace engine {

void Input::BeginFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    movedThisFrame_ = false;
    wheel_ = {};
    keysDown_.clear();
    text_.clear();
}

void Input::FeedPointerDown(Vec2 position) {
    position_ = position;
    held_ = true;
    pressedThisFrame_ = true;
}

void Input::FeedPointerMove(Vec2 position) {
    movedThisFrame_ = movedThisFrame_ || !(position == position_);
    position_ = position;
}

void Input::FeedPointerUp(Vec2 position) {
    position_ = position;
    held_ = false;
    releasedThisFrame_ = true;
}

void Input::FeedKeyDown(SDL_Keycode key) {
    // Auto-repeat sends key-down for a key already held; only the first counts as a press.
    if (!keysHeld_.contains(key)) {
        keysDown_.insert(key);
    }
    keysHeld_.insert(key);
}

void Input::FeedKeyUp(SDL_Keycode key) {
    keysHeld_.erase(key);
}

void Input::FeedText(const std::string& utf8) {
    text_ += utf8;
}

void Input::FeedWheel(Vec2 notches) {
    wheel_ = wheel_ + notches;
}

bool Input::BackPressedThisFrame() const {
    return GetKeyDown(SDLK_ESCAPE) || GetKeyDown(SDLK_AC_BACK);
}

SDL_Keycode Input::KeyFromName(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // These short names are not SDL's own, so they are mapped before its lookup, which gives
    // SDLK_UNKNOWN for a name it does not know.
    if (lower == "back") {
        return SDLK_AC_BACK;
    }
    if (lower == "enter") {
        return SDLK_RETURN;
    }
    if (lower == "esc") {
        return SDLK_ESCAPE;
    }
    return SDL_GetKeyFromName(lower.c_str());
}

}  // namespace engine
