#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Varnel {

// The row's picture in each state: the off one is also drawn greyed out.
struct ToggleIcons {
    std::string on;
    std::string off;
};

// A settings row: an icon and a label on the left, a switch on the right, the whole row
// one button. The row has an on face and an off face (each its icon and its switch); the
// owner shows one of them.
struct ToggleRow {
    engine::Button* button = nullptr;
    engine::GameObject* onFace = nullptr;
    engine::GameObject* offFace = nullptr;

    static constexpr float HEIGHT = 140.0f;
    static constexpr float OFF_ICON_ALPHA = 0.45f;

    static ToggleRow Create(engine::GameObject& parent, const std::string& name,
                            const ToggleIcons& icons, const std::string& label, float top);
};

// Shows exactly one of the two faces.
void ShowToggleFace(const engine::Handle<engine::GameObject>& onFace,
                    const engine::Handle<engine::GameObject>& offFace, bool on);

}  // namespace Varnel
