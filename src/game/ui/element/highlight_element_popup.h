#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/views/base_ui_view.h"
#include "game/playfield/optional_views.h"

namespace engine {
class GameObject;
}

namespace Varnel {

// A glowing ring over one piece of the play field for two seconds of game time; touches
// pass through it. The piece that asks for it closes any earlier one first.
class HighlightElementPopup : public Korvane::BaseUIView, public IHighlightElementPopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::HIGHLIGHT_ELEMENT_POPUP;
    static constexpr float HIGHLIGHT_SECONDS = 2.0f;

    static HighlightElementPopup* Build(engine::GameObject& root);

    void OnOpen() override;
    // (x, y): the world point to mark. `callbackEndHighlight` runs after the overlay has
    // closed itself.
    void Init(float x, float y, std::function<void()> callbackEndHighlight);
    // How the piece hands over its sparkle's world position.
    void Init(engine::Vec2 sparkleWorldPosition,
              std::function<void()> callbackEndHighlight) override;

    // Where the ring is, in canvas pixels.
    engine::Vec2 RingCanvasPosition() const;

  private:
    engine::Handle<engine::GameObject> _tfImg;
};

}  // namespace Varnel
