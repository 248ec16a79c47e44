#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event_subscriptions.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace Varnel {

// A shape or glyph that repeats what a colour says (a tick on a green switch, a cross on a
// red one): drawn only in the colour-blind friendly look, and following the switch while
// it is shown.
class ColourBlindCue : public engine::Component {
  public:
    // A text cue (a glyph such as "✓") centred in a square of `size` on `parent`.
    static ColourBlindCue* CreateGlyph(engine::GameObject& parent, const char* glyph, float size,
                                       engine::Color color);

    void SetGraphic(engine::Graphic* graphic) { _graphic = graphic; }
    bool IsShown() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Apply();

    engine::Handle<engine::Graphic> _graphic;
    engine::EventSubscriptions _whileShown;
};

}  // namespace Varnel
