#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Varnel {

class ElementObject;
class GameModeController;

// While a piece is held over another, tags the other "tried" when the pair already made
// nothing in the current mode, so the player sees it before letting go. Draws nothing
// when tried pairs are not remembered.
class TriedPairMark : public engine::Component {
  public:
    static constexpr const char* TEXT = "tried";

    // The field whose held piece the mark watches.
    void SetField(GameModeController* field) { _field = field; }
    // The piece the tag would sit on this frame; null when there is none to show.
    const ElementObject* TaggedPiece() const;

  protected:
    void Render(engine::RenderList& list) override;

  private:
    engine::Handle<GameModeController> _field;
};

}  // namespace Varnel
