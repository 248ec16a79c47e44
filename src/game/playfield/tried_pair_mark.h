#pragma once

#include "engine/core/component.h"

namespace Varnel {

class ElementObject;

// While a piece is held over another, tags the other "tried" when the pair already made
// nothing in the current mode, so the player sees it before letting go. Draws nothing
// when tried pairs are not remembered.
class TriedPairMark : public engine::Component {
  public:
    static constexpr const char* TEXT = "tried";

    // The piece the tag would sit on this frame; null when there is none to show.
    static const ElementObject* TaggedPiece();

  protected:
    void Render(engine::RenderList& list) override;
};

}  // namespace Varnel
