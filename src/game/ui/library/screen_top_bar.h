#pragma once

#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Varnel {

// The top of the library and recipe screens: back at the left, the title, settings at the
// right, inside the safe margin.
struct ScreenTopBar {
    engine::Button* back = nullptr;
    engine::Button* settings = nullptr;
};

inline constexpr float TOP_BAR_BOTTOM = 200.0f;  // from the top of the screen

ScreenTopBar CreateScreenTopBar(engine::GameObject& root, const std::string& title);

// The screen's off-white page behind everything.
void AddScreenBackground(engine::GameObject& root);

}  // namespace Varnel
