#pragma once

#include "engine/core/math.h"
#include "game/playfield/physics_2d.h"

namespace engine {
class Camera2D;
}

namespace Varnel {

// Random placement on the play field and the soft keyboard's height.
namespace Utilities {

// The camera the play field is seen through: the app's world camera, or (tests, tools,
// anything without an app) a camera of the reference canvas at the base size.
engine::Camera2D& MainCamera();

// Canvas point (1080x1920 reference, y down) to world (y up) through the main camera.
engine::Vec2 ScreenToWorld(engine::Vec2 canvasPoint);
engine::Vec2 WorldToScreen(engine::Vec2 world);

// (center.x + r1, center.y + r2), r1 uniform in [-extents.x, extents.x], r2 likewise.
engine::Vec2 RandomPosInsideBounds(const Bounds& bounds);
// The world point of a uniformly drawn viewport point.
engine::Vec2 RandomWorldPositionOnScreen();
// A uniformly drawn point of the left, right, bottom or top screen edge (each 1/4).
engine::Vec2 RandomWorldScreenEdgePosition();

// Pixels of the screen hidden by the on-screen keyboard; 0 when none is up or the platform
// cannot tell.
int GetKeyboardSize();

}  // namespace Utilities

}  // namespace Varnel
