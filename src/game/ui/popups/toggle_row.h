#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Varnel {

// A settings row: an icon and a label on the left, a switch on the right, the whole row
// one button. The switch has an on face and an off face; the owner shows one of them.
struct ToggleRow {
    engine::Button* button = nullptr;
    engine::GameObject* onFace = nullptr;
    engine::GameObject* offFace = nullptr;

    static constexpr float HEIGHT = 140.0f;

    static ToggleRow Create(engine::GameObject& parent, const std::string& name,
                            const std::string& iconMarkup, const std::string& label, float top);
};

// Shows exactly one of the two faces.
void ShowToggleFace(const engine::Handle<engine::GameObject>& onFace,
                    const engine::Handle<engine::GameObject>& offFace, bool on);

}  // namespace Varnel
