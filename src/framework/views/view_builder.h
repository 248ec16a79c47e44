#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
// Whoever builds with these helpers sets up the widgets they return.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Korvane {

class PopupAnimator;

// Small helpers for view templates built in code. Positions follow the rectangle rules of
// the UI: an anchor (and pivot) point of the parent, (0,0) top-left, (1,1) bottom-right,
// an offset from it in canvas pixels, y down.
namespace ViewBuilder {

inline constexpr engine::Vec2 TOP_LEFT{0.0f, 0.0f};
inline constexpr engine::Vec2 TOP{0.5f, 0.0f};
inline constexpr engine::Vec2 TOP_RIGHT{1.0f, 0.0f};
inline constexpr engine::Vec2 LEFT{0.0f, 0.5f};
inline constexpr engine::Vec2 CENTER{0.5f, 0.5f};
inline constexpr engine::Vec2 RIGHT{1.0f, 0.5f};
inline constexpr engine::Vec2 BOTTOM_LEFT{0.0f, 1.0f};
inline constexpr engine::Vec2 BOTTOM{0.5f, 1.0f};
inline constexpr engine::Vec2 BOTTOM_RIGHT{1.0f, 1.0f};

// An object with a rectangle placed at `anchor` of its parent.
engine::GameObject* CreateRect(engine::GameObject& parent, const std::string& name,
                               engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size);
// An object whose rectangle fills its parent.
engine::GameObject* CreateStretched(engine::GameObject& parent, const std::string& name);

// A flat or rounded box on `go`.
engine::Image* AddBox(engine::GameObject& go, engine::Color color, float cornerRadius = 0.0f);

struct LabelStyle {
    float size = 42.0f;
    engine::Color color = engine::Color::Hex(0x2B2D42);
    bool bold = false;
    bool wrap = false;
    // Long texts shrink to fit, never below the smallest readable size.
    bool autoSize = true;
};
// Rich text on `go`, filling its rectangle; it lets touches through.
engine::Text* AddLabel(engine::GameObject& go, const std::string& markup, const LabelStyle& style);
engine::Text* CreateLabel(engine::GameObject& parent, const std::string& name,
                          const std::string& markup, const LabelStyle& style, engine::Vec2 anchor,
                          engine::Vec2 offset, engine::Vec2 size);

enum class ButtonStyle {
    Primary,    // filled accent, white text
    Secondary,  // outlined accent on white
};
struct ButtonParts {
    engine::GameObject* object = nullptr;
    engine::Button* button = nullptr;
    engine::Image* face = nullptr;
    engine::Text* label = nullptr;
};
ButtonParts CreateButton(engine::GameObject& parent, const std::string& name,
                         const std::string& text, ButtonStyle style, engine::Vec2 anchor,
                         engine::Vec2 offset, engine::Vec2 size);

// The shape of every popup: a dim backdrop over the whole canvas (it takes the touches
// meant for what is below) and a centred rounded card with a title at its top. `body` is
// the card's area between the title and the button row. Adds a PopupAnimator to `root`
// wired to the view's group and the card.
struct PopupFrame {
    engine::GameObject* backdrop = nullptr;
    engine::GameObject* card = nullptr;
    engine::Text* title = nullptr;
    engine::GameObject* body = nullptr;
    PopupAnimator* animator = nullptr;
};
PopupFrame CreatePopupFrame(engine::GameObject& root, float cardHeight, const std::string& title);
// Button `index` of `count` (at most two) in the card's bottom row.
ButtonParts CreateCardButton(const PopupFrame& frame, const std::string& name,
                             const std::string& text, ButtonStyle style, int index, int count);

}  // namespace ViewBuilder
}  // namespace Korvane
