#pragma once

#include "engine/render/vec2.h"

namespace engine {

// Orthographic 2D camera for the play field.
//
// Three coordinate systems, as the game code uses them:
//  - world: units, y up; the camera's `Position` is the world point at the centre of view.
//  - viewport: 0..1 across the view, (0,0) bottom-left, (1,1) top-right.
//  - screen: pixels of the canvas the camera draws into, (0,0) top-left, y down.
// `OrthographicSize` is half the visible world height, so the world distances of the game
// hold whatever the screen size; the visible width follows the screen's aspect.
class Camera2D {
  public:
    static constexpr float BASE_ORTHOGRAPHIC_SIZE = 10.0f;

    Camera2D() = default;
    explicit Camera2D(Vec2 screenSize) : screenSize_(screenSize) {}

    Vec2 Position() const { return position_; }
    void SetPosition(Vec2 position) { position_ = position; }

    float OrthographicSize() const { return orthographicSize_; }
    // Non-positive sizes are ignored (with a log line): they would flip or collapse the view.
    void SetOrthographicSize(float size);

    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size);

    float Aspect() const { return screenSize_.x / screenSize_.y; }
    // Visible world extent: height is 2 * OrthographicSize.
    Vec2 WorldViewSize() const;
    float PixelsPerUnit() const { return screenSize_.y / (2.0f * orthographicSize_); }

    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;
    Vec2 ViewportToScreen(Vec2 viewport) const;
    Vec2 ScreenToViewport(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

  private:
    Vec2 position_;
    float orthographicSize_ = BASE_ORTHOGRAPHIC_SIZE;
    Vec2 screenSize_{1080.0f, 1920.0f};
};

}  // namespace engine
