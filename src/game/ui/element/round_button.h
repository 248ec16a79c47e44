#pragma once

#include <string>

#include "engine/core/math.h"
#include "framework/views/view_builder.h"

namespace Varnel {

// A round icon button (arrows, back, settings) with a greyed face over it that its owner
// shows while the button is off.
struct RoundButtonParts {
    Korvane::ViewBuilder::ButtonParts parts;
    engine::GameObject* greyedFace = nullptr;
};

inline constexpr float ROUND_BUTTON_SIZE = 120.0f;

RoundButtonParts CreateRoundButton(engine::GameObject& parent, const std::string& name,
                                   const std::string& iconMarkup, engine::Vec2 anchor,
                                   engine::Vec2 offset);

}  // namespace Varnel
