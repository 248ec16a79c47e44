#pragma once

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

namespace Varnel {

// The library's search field: a white pill with a magnifier, the typed text and a
// placeholder, placed `top` pixels below the top of `root`.
engine::InputField* CreateSearchField(engine::GameObject& root, float top);

inline constexpr float SEARCH_FIELD_HEIGHT = 112.0f;

}  // namespace Varnel
