#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sorting_layer.h"

namespace engine {

// The root of a tree of UI widgets, drawn in one sorting layer at one order. The widgets
// below it draw in tree order: parents before children, later siblings above earlier
// ones. A root canvas (no canvas above it) covers the whole canvas of `Size()`.
//
// A canvas below another one is part of its parent's tree unless it overrides sorting:
// then it draws (and is raycast, by its own raycaster) in its own layer and order. The
// view manager's layers are such canvases.
class Canvas : public Component {
  public:
    static constexpr Vec2 REFERENCE_SIZE{1080.0f, 1920.0f};

    SortingLayer sortingLayer() const { return sortingLayer_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSorting(SortingLayer layer, int order = 0) {
        sortingLayer_ = layer;
        sortingOrder_ = order;
    }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // Size of the canvas a root canvas covers (the reference canvas unless the screen is
    // taller, when the view manager widens it).
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    // Output pixels per canvas pixel, as the screen shows the canvas; the app keeps it in
    // step with the render device (it converts keyboard heights into canvas units).
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor > 0.0f ? factor : 1.0f; }

    // No canvas above this one.
    bool IsRootCanvas() const;
    // Draws its own tree: a root canvas or one that overrides sorting.
    bool DrawsItself() const { return IsRootCanvas() || overrideSorting_; }
    // The canvas whose layer and order apply to `object`: the nearest canvas that draws
    // itself, from the object up.
    static Canvas* SortingCanvasOf(const GameObject& object);

  protected:
    void Render(RenderList& list) override;

  private:
    SortingLayer sortingLayer_ = SortingLayer::UIMenu;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Vec2 size_ = REFERENCE_SIZE;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
