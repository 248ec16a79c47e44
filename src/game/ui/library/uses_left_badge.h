#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Varnel {

// A small pill in a library tile's corner: how many of the element's recipes still make
// something new ("2", the popup says "2 more to find"), a check mark once none do.
class UsesLeftBadge : public engine::Component {
  public:
    static constexpr engine::Vec2 SIZE{84.0f, 48.0f};
    static constexpr float TEXT_SIZE = 28.0f;

    // At the top-right corner of `tile`, just inside it.
    static UsesLeftBadge* Create(engine::GameObject& tile);

    // The count of recipes still to find; a negative count hides the badge.
    void Show(int count);
    const std::string& Text() const;

  private:
    engine::Handle<engine::Image> _face;
    engine::Handle<engine::Text> _text;
};

}  // namespace Varnel
