#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Varnel {

// The white face of a top bar card on a play screen, with its soft shadow. It lets touches
// through to what the card holds.
engine::Image* AddModeScreenCardFace(engine::GameObject& go, float radius);

// A badge under the top bar: a white pill with a picture (`icon` markup) on the left and a
// bold text beside it, `width` wide and as tall as the corner buttons.
struct ModeScreenBadge {
    engine::GameObject* object = nullptr;
    engine::Text* icon = nullptr;
    engine::Text* text = nullptr;
};
ModeScreenBadge CreateModeScreenBadge(engine::GameObject& parent, const std::string& name,
                                      engine::Vec2 anchor, engine::Vec2 offset, float width,
                                      const std::string& icon, engine::Color ink);

}  // namespace Varnel
