#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Korvane {
class HoldClickableButton;
}

namespace Varnel {

class GameModeController;
struct ElementInfo;
struct SceneContext;

// One tile of the element panel: the element's emoji above its name. A tap drops a piece
// of the element at a random spot of the play field; a hold pulls a piece out under the
// finger and starts dragging it.
class ElementItemView : public engine::Component {
  public:
    static constexpr float HOLD_SECONDS = 0.25f;

    // Builds a tile filling `parent` that shows elements of the catalogue of `ctx` and drops
    // them on its play field.
    static ElementItemView* Build(engine::GameObject& parent, const SceneContext& ctx,
                                  const std::string& name);

    // Shows `id`, or hides the tile for an empty id (keeping what it showed before).
    void SetData(const std::string& id);

    const std::string& Id() const { return _id; }
    const ElementInfo* Data() const { return _data; }
    Korvane::HoldClickableButton* HoldButton() const;
    bool HasElement() const;
    // An accent ring round the tile (the tutorial's tile).
    void SetHighlighted(bool highlighted);

    // Canvas centre of the tile (y down) and the play field point under it (y up).
    engine::Vec2 CanvasCentre() const;
    engine::Vec2 WorldPosition() const;

  private:
    // Null (with a warning) while no play field is loaded.
    GameModeController* Field() const;
    void OnTileClicked();
    void OnTileHeld();

    const SceneContext* _ctx = nullptr;  // outlives the screen
    engine::Handle<engine::GameObject> _container;
    engine::Handle<engine::Image> _face;
    engine::Handle<Korvane::HoldClickableButton> _holdButton;
    engine::Handle<engine::Text> _txtName;
    engine::Handle<engine::Text> _txtEmoji;
    std::string _id;
    const ElementInfo* _data = nullptr;
};

}  // namespace Varnel
