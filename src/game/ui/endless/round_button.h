#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Varnel {

// A round icon button of the endless screen: a disc with a soft shadow and an emoji of
// the shared sheet in its middle. Placed like ViewBuilder::CreateRect.
engine::Button* CreateRoundButton(engine::GameObject& parent, const std::string& name,
                                  int iconIndex, engine::Vec2 anchor, engine::Vec2 offset,
                                  engine::Color face);

}  // namespace Varnel
