#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Varnel {

class ElementObject;

// Keeps a child of a piece (its effect objects) at the middle of the piece's label, which
// moves as the label fits its text: placed again each time the object is shown.
class AutoPositionBaseOnSprite : public engine::Component {
  protected:
    void OnEnable() override;

  private:
    engine::Handle<ElementObject> _spriteRenderer;
};

}  // namespace Varnel
