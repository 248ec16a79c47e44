#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Varnel::HomeWidgets {

// Pictures of the emoji sheet the home screen uses.
namespace Emoji {
inline constexpr int INFINITY_SIGN = 3269;
inline constexpr int TROPHY = 2839;
inline constexpr int FIRE = 2814;
inline constexpr int LOCKED = 3084;
inline constexpr int BOOKS = 3020;
inline constexpr int BUST = 2310;
inline constexpr int GEAR = 3105;
inline constexpr int POINTING_UP = 298;
inline constexpr int SPARKLES = 2822;
inline constexpr int TEST_TUBE = 3116;
}  // namespace Emoji

// A big mode button: picture, title and a line of small text, with a lock badge that is
// hidden until SetLocked. `pulse` is the object the idle pulse scales; the button sits
// on its child, so the pulse and the press feedback do not fight over one scale.
struct ModeCard {
    engine::GameObject* pulse = nullptr;
    engine::Button* button = nullptr;
    engine::Text* subtitle = nullptr;
    engine::GameObject* lockBadge = nullptr;
};
ModeCard CreateModeCard(engine::GameObject& parent, const std::string& name, int emojiIndex,
                        const std::string& title, const std::string& subtitle, bool primary,
                        engine::Vec2 anchor, engine::Vec2 offset);

// A round icon button with its caption under it.
engine::Button* CreateRoundButton(engine::GameObject& parent, const std::string& name,
                                  int emojiIndex, const std::string& caption, engine::Vec2 anchor,
                                  engine::Vec2 offset);

// An emoji picture that bobs up and down forever (game time).
engine::GameObject* CreateFloatingEmoji(engine::GameObject& parent, int emojiIndex,
                                        engine::Vec2 anchor, engine::Vec2 offset, float size,
                                        float bobSeconds);

}  // namespace Varnel::HomeWidgets
