/*
 * Builds tweens that move or resize a UI rectangle. The public functions hand RectTween a getter
 * and a setter for one Vec2 property, and RectTween wraps them in closures that look the rectangle
 * up through a handle on each read and write. The single-axis versions still animate a Vec2 but
 * write back just one component.
 */
#include "engine/ui/rect_tweens.h"

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// A Vec2 property of a rectangle that may be gone by the time the tween steps.
template <class Get, class Set>
std::shared_ptr<Tween> RectTween(RectTransform* rect, Vec2 end, double duration, Get get, Set set) {
    Handle<RectTransform> handle(rect);
    return DOVec2(
        rect ? rect->gameObject() : nullptr,
        [handle, get] {
            RectTransform* r = handle.Get();
            return r ? get(*r) : Vec2{};
        },
        [handle, set](Vec2 v) {
            if (RectTransform* r = handle.Get()) {
                set(*r, v);
            }
        },
        end, duration);
}

Vec2 GetAnchored(const RectTransform& r) {
    return r.AnchoredPosition();
}
void SetAnchored(RectTransform& r, Vec2 v) {
    r.SetAnchoredPosition(v);
}

}  // namespace

std::shared_ptr<Tween> DOAnchorPos(RectTransform* rect, Vec2 end, double duration) {
    return RectTween(rect, end, duration, GetAnchored, SetAnchored);
}

std::shared_ptr<Tween> DOAnchorPosX(RectTransform* rect, float end, double duration) {
    // Using the current y as the end value leaves the other axis no distance to cover.
    const float y = rect ? rect->AnchoredPosition().y : 0.0f;
    return RectTween(rect, {end, y}, duration, GetAnchored, [](RectTransform& r, Vec2 v) {
        // Reads y live instead of writing v.y, so a Y tween running on the same rectangle is not
        // overwritten.
        r.SetAnchoredPosition({v.x, r.AnchoredPosition().y});
    });
}

std::shared_ptr<Tween> DOAnchorPosY(RectTransform* rect, float end, double duration) {
    const float x = rect ? rect->AnchoredPosition().x : 0.0f;
    return RectTween(rect, {x, end}, duration, GetAnchored, [](RectTransform& r, Vec2 v) {
        r.SetAnchoredPosition({r.AnchoredPosition().x, v.y});
    });
}

std::shared_ptr<Tween> DOSizeDelta(RectTransform* rect, Vec2 end, double duration) {
    return RectTween(
        rect, end, duration, [](const RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vec2 v) { r.SetSizeDelta(v); });
}

}  // namespace engine
