#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// Where a UI object sits: its rectangle in its own local space and the map from that
// space to the canvas. The local space's origin is the object's pivot.
struct UiPlacement {
    Rect rect;
    Affine2D toCanvas;

    // The canvas-space bounds of the rectangle (exact unless the object is rotated).
    Rect CanvasBounds() const;
    // The canvas point of a normalised point of the rectangle ((0,0) top-left).
    Vec2 CanvasPointAt(Vec2 normalized) const;
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;
    // Canvas pixels per local unit along x and y (the lossy scale of the chain).
    Vec2 Scale() const;
};

// The rectangle of a UI object, laid out inside its parent's rectangle as anchors,
// pivot, anchored position and size delta say. Canvas conventions: origin top-left, y
// down; anchor and pivot (0,0) is the top-left corner and (1,1) the bottom-right.
//
// The object's Transform adds to the layout: its local position offsets the pivot, and
// its local scale and rotation apply about the pivot. So tweens that move, scale or
// rotate a UI object animate it around its laid-out place without disturbing layout.
//
// The parent rectangle is the parent object's RectTransform; an object whose parent has
// none (or a root object) is laid out in the canvas. The rectangle of a root Canvas
// always covers the canvas.
class RectTransform : public Component {
  public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    // Size minus the size of the anchor box: the size itself when both anchors meet.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(Vec2 v) { pivot_ = v; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }

    // Offsets of the top-left and bottom-right corners from their anchors. Setting one
    // keeps the other corner where it is.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    // Fills the parent: anchors 0..1, offsets zero, local position zero, scale one.
    void StretchToParent();
    // Anchors and pivot at one normalised point of the parent, with a fixed size.
    void Place(Vec2 anchorAndPivot, Vec2 anchoredPosition, Vec2 size);
    // Sets the size along the axes that are not stretched (the others keep following
    // the parent).
    void SetSize(Vec2 size);

    // The current size (needs the parent's rectangle).
    Vec2 Size() const { return rects::Size(Placement().rect); }
    // Lays the object out through its parent chain.
    UiPlacement Placement() const;
    // Axis-aligned bounds in the canvas.
    Rect CanvasRect() const { return Placement().CanvasBounds(); }

    // The placement of `object` given its parent's placement; objects without a
    // RectTransform take the parent rectangle and apply their Transform only.
    static UiPlacement Layout(const GameObject& object, const UiPlacement& parent);
    // The placement of any object (with or without a RectTransform) through its parents.
    static UiPlacement PlacementOf(const GameObject& object);
    // The canvas itself: the rectangle a root object is laid out in.
    static UiPlacement CanvasPlacement(Vec2 canvasSize);

  private:
    UiPlacement LayoutIn(const UiPlacement& parent) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
