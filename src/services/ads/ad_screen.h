#pragma once

#include "engine/app/app.h"
#include "engine/core/math.h"

namespace services {

// The screen in pixels as the ad networks see it: the app's canvas, or the reference
// canvas where there is no app (tests).
inline engine::Vec2 AdScreenPixels() {
    const engine::App* app = engine::App::Current();
    return app ? app->CanvasSize() : engine::Vec2{1080.0f, 1920.0f};
}

}  // namespace services
