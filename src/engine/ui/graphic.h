#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Everything a widget needs to draw itself for one frame.
struct UiDrawContext {
    RenderList& list;
    SortingLayer layer;
    int order;
    const UiPlacement& placement;
    float alpha;               // the combined alpha of the canvas groups above
    std::optional<Rect> clip;  // canvas pixels, from the masks above
};

// A visible widget: something with a colour that its canvas draws in tree order and the
// UI raycaster can hit.
class Graphic : public Component {
  public:
    Color color = colors::White;
    // Takes touches. Off for decorations that must let touches through to what is below.
    bool raycastTarget = true;

    // A colour multiplied into `color` by the widget that drives this one (a button's
    // pressed and disabled looks).
    Color StateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    // `color` with the state tint and `alpha` applied.
    Color FinalColor(float alpha) const;

    // Whether a canvas point hits this widget (its rectangle, unless a widget says
    // otherwise).
    virtual bool HitTest(const UiPlacement& placement, Vec2 canvasPoint) const;

    // Submits this widget's draw commands; its canvas calls it in tree order.
    virtual void Draw(const UiDrawContext& context) = 0;

  private:
    Color stateTint_ = colors::White;
};

}  // namespace engine
