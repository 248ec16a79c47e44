#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace Varnel {

class ElementPanelUI;
struct SceneContext;

// Tells the play field where a mode screen's element panel and other controls are:
// pieces dropped on the panel are deleted, the dots keep off it, and pieces keep clear of
// the panel and the covers. Published when shown and again whenever one moves (the canvas
// changed shape, the search lifted the panel over the keyboard, a cover showed or hid).
class FieldRectsPublisher : public engine::Component {
  public:
    // The rectangles go to the play field of `ctx` while it is loaded.
    void SetParts(const SceneContext& ctx, ElementPanelUI* panel,
                  const std::vector<engine::GameObject*>& covers);
    // Both, now.
    void Publish();
    // Where they are now, on the canvas (shown covers only).
    engine::Rect PanelCanvasRect() const;
    std::vector<engine::Rect> CoverCanvasRects() const;

  protected:
    void OnEnable() override { Publish(); }
    void LateUpdate() override;

  private:
    const SceneContext* _ctx = nullptr;  // outlives the screen
    engine::Handle<ElementPanelUI> _panel;
    std::vector<engine::Handle<engine::GameObject>> _covers;
    engine::Rect _publishedPanelRect;
    std::vector<engine::Rect> _publishedCoverRects;
};

}  // namespace Varnel
