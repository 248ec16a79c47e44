/*
 * Converts points between canvas and world, picks random world positions and reads the keyboard's
 * height. The conversions and the on-screen picks go through MainCamera, so they follow whichever
 * camera it returns at that moment.
 */
#include "game/playfield/utilities.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/ui/input_field.h"
#include "framework/core/extensions.h"

namespace Varnel::Utilities {

engine::Camera2D& MainCamera() {
    if (engine::App* app = engine::App::Current()) {
        return app->Camera();
    }
    // Built once, on the first call without an app, and then shared: changes made to it carry over
    // to later calls.
    static engine::Camera2D fallback(engine::REFERENCE_CANVAS);
    return fallback;
}

engine::Vec2 ScreenToWorld(engine::Vec2 canvasPoint) {
    return MainCamera().ScreenToWorld(canvasPoint);
}

engine::Vec2 WorldToScreen(engine::Vec2 world) {
    return MainCamera().WorldToScreen(world);
}

// Extents are half sizes: a centre of 2 with an extent of 3 gives values from -1 to 5.
engine::Vec2 RandomPosInsideBounds(const Bounds& bounds) {
    const float r1 = engine::Random::Range(-bounds.extents.x, bounds.extents.x);
    const float r2 = engine::Random::Range(-bounds.extents.y, bounds.extents.y);
    return {bounds.center.x + r1, bounds.center.y + r2};
}

engine::Vec2 RandomWorldPositionOnScreen() {
    const float u = engine::Random::Range(0.0f, 1.0f);
    const float v = engine::Random::Range(0.0f, 1.0f);
    return MainCamera().ViewportToWorld({u, v});
}

engine::Vec2 RandomWorldScreenEdgePosition() {
    // Drawn in this order whichever edge is picked, so a seeded run repeats exactly.
    const float r1 = engine::Random::Range(0.0f, 1.0f);
    const float r2 = engine::Random::Range(0.0f, 1.0f);
    const float r3 = engine::Random::Range(0.0f, 1.0f);
    const float r4 = engine::Random::Range(0.0f, 1.0f);
    // Each entry pins one viewport coordinate to 0 or 1 and leaves the other random: r1 = 0.25
    // gives {0, 0.25}, a point on the left edge.
    const std::vector<engine::Vec2> edges{{0.0f, r1}, {1.0f, r2}, {r3, 0.0f}, {r4, 1.0f}};
    return MainCamera().ViewportToWorld(Korvane::IListExtension::RandomItem(edges));
}

int GetKeyboardSize() {
    const float height = engine::InputField::KeyboardHeight();
    // Converting a NaN or infinite float to int is undefined, so those are ruled out before the
    // cast. The cast drops the fraction: 300.7 becomes 300.
    return std::isfinite(height) && height > 0.0f ? static_cast<int>(height) : 0;
}

}  // namespace Varnel::Utilities
