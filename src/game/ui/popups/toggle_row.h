#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Varnel {

// The row's picture in each state: the off one is also drawn greyed out.
struct ToggleIcons {
    std::string on;
    std::string off;
};

// The frame every settings row shares: the whole row one button, its label between the
// icon on the left and the control on the right.
struct SettingRow {
    engine::GameObject* object = nullptr;
    engine::Button* button = nullptr;

    static constexpr float HEIGHT = 140.0f;
    static constexpr float LABEL_WIDTH = 420.0f;

    static SettingRow Create(engine::GameObject& parent, const std::string& name,
                             const std::string& label, float top);
};

// A settings row with a switch. The row has an on face and an off face (each its icon and
// its switch, the knob's side shown in colour and, in the colour-blind look, by a tick or
// a cross); the owner shows one of them.
struct ToggleRow {
    engine::Button* button = nullptr;
    engine::GameObject* onFace = nullptr;
    engine::GameObject* offFace = nullptr;

    static constexpr float HEIGHT = SettingRow::HEIGHT;
    static constexpr float OFF_ICON_ALPHA = 0.45f;

    static ToggleRow Create(engine::GameObject& parent, const std::string& name,
                            const ToggleIcons& icons, const std::string& label, float top);
};

// A settings row whose tap steps through a few values, the current one in a pill on the
// right.
struct ChoiceRow {
    engine::Button* button = nullptr;
    engine::Text* value = nullptr;

    static ChoiceRow Create(engine::GameObject& parent, const std::string& name,
                            const std::string& iconMarkup, const std::string& label, float top);
};

// Shows exactly one of the two faces.
void ShowToggleFace(const engine::Handle<engine::GameObject>& onFace,
                    const engine::Handle<engine::GameObject>& offFace, bool on);

}  // namespace Varnel
