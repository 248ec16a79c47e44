/*
 * Walks a UI tree depth first, handing each visited object its placement, group effect, clip and
 * draw index. The walk may start in the middle of a hierarchy, so the state is first seeded from
 * the ancestors of the root; each level then derives its children's state from its own.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"

namespace engine {
namespace {

// The clip that masks strictly above `object` put on it.
std::optional<Rect> ClipFromAncestors(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* g = object.Parent(); g; g = g->Parent()) {
        const auto* mask = g->GetComponent<RectMask>();
        if (!mask || !mask->enabled()) {
            continue;
        }
        const Rect bounds = RectTransform::PlacementOf(*g).CanvasBounds();
        // Masks that do not overlap leave a default Rect, not an empty optional, because an empty
        // optional means unclipped.
        clip = clip ? rects::Intersect(*clip, bounds).value_or(Rect{}) : bounds;
    }
    return clip;
}

class TreeWalk {
  public:
    explicit TreeWalk(const std::function<void(GameObject&, const UiNodeState&)>& visit)
        : visit_(visit) {}

    // The state comes by value, so what one child's group or mask adds never reaches its siblings.
    void VisitFrom(GameObject& object, UiNodeState state) {
        if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
            state.group = group->Apply(state.group);
        }
        if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
            const Rect bounds = state.placement.CanvasBounds();
            state.clip =
                state.clip ? rects::Intersect(*state.clip, bounds).value_or(Rect{}) : bounds;
        }
        state.index = next_++;
        visit_(object, state);
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            GameObject& child = *object.Child(i);
            if (!child.activeSelf() || child.IsDestroyRequested()) {
                continue;  // a destroyed object lingers until the frame ends, unseen
            }
            // A disabled canvas is not skipped: its object is walked like any other.
            if (const auto* canvas = child.GetComponent<Canvas>();
                canvas && canvas->enabled() && canvas->DrawsItself()) {
                continue;
            }
            UiNodeState childState = state;
            childState.placement = RectTransform::Layout(child, state.placement);
            VisitFrom(child, childState);
        }
    }

  private:
    const std::function<void(GameObject&, const UiNodeState&)>& visit_;
    int next_ = 0;
};

}  // namespace

void WalkUiTree(GameObject& root,
                const std::function<void(GameObject&, const UiNodeState&)>& visit) {
    if (!root.activeInHierarchy()) {
        return;
    }
    UiNodeState state;
    state.placement = RectTransform::PlacementOf(root);
    if (const GameObject* parent = root.Parent()) {
        // Starts at the parent because VisitFrom applies the root's own group; starting at the
        // root would count it twice, turning an alpha of 0.5 into 0.25.
        state.group = CanvasGroup::EffectOn(*parent);
    }
    state.clip = ClipFromAncestors(root);
    TreeWalk(visit).VisitFrom(root, state);
}

}  // namespace engine
