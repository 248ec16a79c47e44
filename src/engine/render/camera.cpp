/*
 * Converts points between world, viewport and screen space for a 2D camera. Viewport space sits in
 * the middle, with 0 to 1 covering the view, and the direct world-screen conversions chain through
 * it.
 */
#include "engine/render/camera.h"

#include "engine/log.h"

namespace engine {

void Camera2D::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused too; a zero size would make WorldToViewport
    // divide by zero.
    if (!(size > 0.0f)) {
        Log::Warning("Camera2D: ignoring orthographic size ", size);
        return;
    }
    orthographicSize_ = size;
}

void Camera2D::SetScreenSize(Vec2 size) {
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        Log::Warning("Camera2D: ignoring screen size ", size.x, "x", size.y);
        return;
    }
    screenSize_ = size;
}

Vec2 Camera2D::WorldViewSize() const {
    return {2.0f * orthographicSize_ * Aspect(), 2.0f * orthographicSize_};
}

Vec2 Camera2D::WorldToViewport(Vec2 world) const {
    Vec2 view = WorldViewSize();
    Vec2 local = world - position_;
    // With size 5, aspect 2 and the camera at the origin, the view is 20 by 10, so (5, 2.5) maps
    // to (0.75, 0.75).
    return {local.x / view.x + 0.5f, local.y / view.y + 0.5f};
}

Vec2 Camera2D::ViewportToWorld(Vec2 viewport) const {
    Vec2 view = WorldViewSize();
    return {position_.x + (viewport.x - 0.5f) * view.x, position_.y + (viewport.y - 0.5f) * view.y};
}

Vec2 Camera2D::ViewportToScreen(Vec2 viewport) const {
    // Screen y grows downwards: (0.75, 0.75) on an 800x400 screen is (600, 100).
    return {viewport.x * screenSize_.x, (1.0f - viewport.y) * screenSize_.y};
}

Vec2 Camera2D::ScreenToViewport(Vec2 screen) const {
    return {screen.x / screenSize_.x, 1.0f - screen.y / screenSize_.y};
}

Vec2 Camera2D::WorldToScreen(Vec2 world) const {
    return ViewportToScreen(WorldToViewport(world));
}

Vec2 Camera2D::ScreenToWorld(Vec2 screen) const {
    return ViewportToWorld(ScreenToViewport(screen));
}

}  // namespace engine
