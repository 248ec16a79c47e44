/*
 * Works out where UI objects lie on the canvas. PlacementOf recurses up to the topmost object,
 * then Layout applies one level at a time on the way back down, with LayoutIn resolving anchors,
 * size and pivot. Nothing is cached: each query reads the current values of the whole chain, so a
 * caller that already holds the parent's placement saves work by calling Layout directly.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

Rect UiPlacement::CanvasBounds() const {
    // All four corners are needed, since rotation or a negative scale can make any of them the
    // extreme one. A 100x100 square turned by 45 degrees has bounds about 141 wide.
    const std::array<Vec2, 4> corners{
        toCanvas.Apply(rects::Min(rect)), toCanvas.Apply({rect.Right(), rect.y}),
        toCanvas.Apply({rect.x, rect.Bottom()}), toCanvas.Apply(rects::Max(rect))};
    Vec2 min = corners[0];
    Vec2 max = corners[0];
    for (const Vec2& p : corners) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return rects::FromMinMax(min, max);
}

Vec2 UiPlacement::CanvasPointAt(Vec2 normalized) const {
    return toCanvas.Apply({rect.x + rect.w * normalized.x, rect.y + rect.h * normalized.y});
}

bool UiPlacement::ContainsCanvasPoint(Vec2 canvasPoint) const {
    // A collapsed scale has no inverse: nothing can be hit on it.
    if (std::fabs(toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c) < 1e-12f) {
        return false;
    }
    // Testing in local space makes hits follow a rotated rectangle, where CanvasBounds would also
    // take in its empty corners.
    return rect.Contains(toCanvas.Inverse().Apply(canvasPoint));
}

Vec2 UiPlacement::Scale() const {
    // Lengths carry no sign, so an object mirrored with a scale of -1 reports 1.
    return {Vec2{toCanvas.a, toCanvas.b}.Length(), Vec2{toCanvas.c, toCanvas.d}.Length()};
}

Vec2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_);
}

Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2{1.0f, 1.0f} - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    const Vec2 change = offset - OffsetMin();
    // With a size of 100, pivot 0.5 and position 0, the offsets are -50 and 50. Setting the
    // minimum to -70 is a change of -20: the size becomes 120 and the position -10, which leaves
    // the maximum at -10 + 60 = 50.
    sizeDelta_ -= change;
    anchoredPosition_ += Vec2::Scale(change, Vec2{1.0f, 1.0f} - pivot_);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - OffsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vec2::Scale(change, pivot_);
}

// The pivot and local rotation stay as they were; with zero size delta and position, any pivot
// gives the same rectangle.
void RectTransform::StretchToParent() {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    anchoredPosition_ = {};
    sizeDelta_ = {};
    transform().SetLocalPosition({});
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// Anchor and pivot (1,1) with position (-20,-20) put the bottom-right corner 20 units inside the
// parent's on both axes.
void RectTransform::Place(Vec2 anchorAndPivot, Vec2 anchoredPosition, Vec2 size) {
    SetAnchors(anchorAndPivot, anchorAndPivot);
    pivot_ = anchorAndPivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = size;
}

void RectTransform::SetSize(Vec2 size) {
    if (anchorMin_.x == anchorMax_.x) {
        sizeDelta_.x = size.x;
    }
    if (anchorMin_.y == anchorMax_.y) {
        sizeDelta_.y = size.y;
    }
}

UiPlacement RectTransform::CanvasPlacement(Vec2 canvasSize) {
    return {Rect{0.0f, 0.0f, canvasSize.x, canvasSize.y}, Affine2D{}};
}

UiPlacement RectTransform::LayoutIn(const UiPlacement& parent) const {
    const Rect& p = parent.rect;
    // Along x, with a parent from -200 to 200, anchors 0.25 and 0.75 span -100 to 100. A size
    // delta of -20 makes the width 180, and pivot 0.5 with position 10 puts the pivot at 10, so
    // the object covers -80 to 100.
    const Vec2 anchorLo{p.x + anchorMin_.x * p.w, p.y + anchorMin_.y * p.h};
    const Vec2 anchorHi{p.x + anchorMax_.x * p.w, p.y + anchorMax_.y * p.h};
    const Vec2 anchorBox = anchorHi - anchorLo;
    const Vec2 size = anchorBox + sizeDelta_;
    const Vec2 pivotInParent = anchorLo + Vec2::Scale(anchorBox, pivot_) + anchoredPosition_;

    const Transform& t = transform();
    const Vec2 offset = t.LocalPosition().XY();
    const Affine2D local = Affine2D::Compose(pivotInParent + offset, t.LocalRotation(),
                                             {t.LocalScale().x, t.LocalScale().y});
    // The local map is applied first, taking points into the parent's space, and the parent's map
    // then takes them to the canvas; the order of the product matters.
    return {Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y}, parent.toCanvas * local};
}

UiPlacement RectTransform::Layout(const GameObject& object, const UiPlacement& parent) {
    // A root canvas ignores the given parent placement as well as its own anchors and Transform.
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        return CanvasPlacement(canvas->Size());
    }
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        return rect->LayoutIn(parent);
    }
    const Transform& t = object.transform();
    const Affine2D local = Affine2D::Compose(t.LocalPosition().XY(), t.LocalRotation(),
                                             {t.LocalScale().x, t.LocalScale().y});
    return {parent.rect, parent.toCanvas * local};
}

UiPlacement RectTransform::PlacementOf(const GameObject& object) {
    const GameObject* parent = object.Parent();
    // The reference size is only a starting point: when the topmost object is a root canvas,
    // Layout replaces it with that canvas's own size.
    const UiPlacement parentPlacement =
        parent ? PlacementOf(*parent) : CanvasPlacement(Canvas::REFERENCE_SIZE);
    return Layout(object, parentPlacement);
}

UiPlacement RectTransform::Placement() const {
    return PlacementOf(*gameObject());
}

}  // namespace engine
