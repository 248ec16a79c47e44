#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Varnel {

class ElementObject;

// On a piece's sparkle object: when the sparkle stops it hides itself, counts one
// highlight fewer and, unless its piece is the one highlighted last, puts the piece back
// in the normal drawing order.
class OnFXSparkleCallback : public engine::Component {
  public:
    void OnParticleSystemStopped();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Handle<ElementObject> _elementObject;
    engine::Handle<engine::GameObject> _goFX;
    engine::Event<>::Token _stoppedToken = 0;
};

}  // namespace Varnel
