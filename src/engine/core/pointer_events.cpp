/*
 * Turns the frame's pointer input into calls on component handlers. A press asks the registered
 * raycasters for the topmost hit, climbs from it to the objects that handle down, click and drag,
 * and keeps them as weak handles. Drag and up events then go to those remembered objects wherever
 * the pointer is, while a click also needs the pointer to be back over its target. Press must come
 * first: it fills data_ and sets pressed_, without which Process calls neither Move nor Release.
 */
#include "engine/core/pointer_events.h"

#include <algorithm>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/core/input.h"

namespace engine {
namespace {

// The nearest object from `start` up its parents that has a live handler of type H.
template <class H>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* g = start; g; g = g->Parent()) {
        for (const auto& c : g->Components()) {
            // The handler interfaces do not derive from Component, so a dynamic_cast is what tells
            // whether this component also implements H. A disabled handler is passed over and the
            // climb goes on.
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) {
                return g;
            }
        }
    }
    return nullptr;
}

// Calls every live handler of type H on `target`; the handlers may change the tree.
template <class H, class Call>
void Send(const char* what, GameObject* target, Call call) {
    if (!target) {
        return;
    }
    // Gathered before the first call, because a handler may change the component list while a loop
    // over it would still be running.
    std::vector<Handle<Component>> handlers;
    for (const auto& c : target->Components()) {
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) {
            handlers.emplace_back(c.get());
        }
    }
    for (const auto& h : handlers) {
        if (Component* c = h.Get(); c && c->IsActiveAndEnabled()) {
            GuardedCall(what, [&] { call(*dynamic_cast<H*>(c)); });
        }
    }
}

}  // namespace

void EventSystem::AddRaycaster(Raycaster* raycaster) {
    // A raycaster listed twice would report its hits twice. The pointer is not owned, so it has to
    // be removed before the raycaster is destroyed.
    if (std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end()) {
        raycasters_.push_back(raycaster);
    }
}

void EventSystem::RemoveRaycaster(Raycaster* raycaster) {
    std::erase(raycasters_, raycaster);
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 canvasPoint) const {
    std::vector<RaycastHit> hits;
    for (Raycaster* r : raycasters_) {
        r->Raycast(canvasPoint, hits);
    }
    // The first three keys are swapped to sort downwards while distance sorts upwards: layer 1,
    // order 0 comes before layer 0, order 5. Full ties keep the order in which they were reported.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return std::tie(b.sortingLayer, b.sortingOrder, b.priority, a.distance) <
               std::tie(a.sortingLayer, a.sortingOrder, a.priority, b.distance);
    });
    return hits;
}

GameObject* EventSystem::TopmostAt(Vec2 canvasPoint) const {
    const auto hits = RaycastAll(canvasPoint);
    return hits.empty() ? nullptr : hits.front().object;
}

void EventSystem::Process(const Input& input) {
    // `enabled` is read before each step: a handler that locks touch stops what follows.
    if (enabled && input.PointerPressedThisFrame() && !pressed_) {
        Press(input.PointerPosition());
    }
    if (enabled && pressed_ && input.PointerMovedThisFrame()) {
        Move(input.PointerPosition());
    }
    if (enabled && !(input.WheelThisFrame() == Vec2{})) {
        Scroll(input.PointerPosition(), input.WheelThisFrame());
    }
    // Checked even while disabled: if pressed_ stayed set after the release, Process would ignore
    // later presses.
    if (pressed_ && input.PointerReleasedThisFrame()) {
        if (enabled) {
            Release(input.PointerPosition());
        } else {
            pressed_ = false;  // a press that began before the lock ends quietly
        }
    }
}

void EventSystem::Press(Vec2 position) {
    pressed_ = true;
    data_ = PointerEventData{};
    data_.position = position;
    data_.pressPosition = position;
    GameObject* hit = TopmostAt(position);
    GameObject* downTarget = FindHandlerObject<IPointerDownHandler>(hit);
    clickTarget_ = FindHandlerObject<IPointerClickHandler>(hit);
    // With no down handler the click target counts as the pressed object, so it can still receive
    // OnPointerUp.
    data_.pointerPress = downTarget ? downTarget : clickTarget_.Get();
    GameObject* dragTarget = FindHandlerObject<IDragHandler>(hit);
    if (!dragTarget) {
        dragTarget = FindHandlerObject<IBeginDragHandler>(hit);
    }
    data_.pointerDrag = dragTarget;
    Send<IPointerDownHandler>("OnPointerDown", downTarget,
                              [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Move(Vec2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    GameObject* drag = data_.pointerDrag.Get();
    if (!drag) {
        return;
    }
    // Measured from the press, not from the last move, and the threshold itself counts: with 10, a
    // press at (0, 0) and a move to (6, 8) starts the drag. The same move goes on to send the
    // first OnDrag.
    if (!data_.dragging && Vec2::Distance(position, data_.pressPosition) >= dragThreshold) {
        data_.dragging = true;
        Send<IBeginDragHandler>("OnBeginDrag", drag,
                                [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
    if (data_.dragging) {
        if (GameObject* d = data_.pointerDrag.Get()) {
            Send<IDragHandler>("OnDrag", d, [&](IDragHandler& h) { h.OnDrag(data_); });
        }
    }
}

void EventSystem::Release(Vec2 position) {
    pressed_ = false;
    data_.position = position;
    Send<IPointerUpHandler>("OnPointerUp", data_.pointerPress.Get(),
                            [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // Looked up after OnPointerUp, which may have changed what lies there. Pressing one child of a
    // button and releasing over another still clicks, since both climb to the same handler.
    GameObject* underPointer = FindHandlerObject<IPointerClickHandler>(TopmostAt(position));
    if (!data_.dragging && clickTarget_ && clickTarget_.Get() == underPointer) {
        Send<IPointerClickHandler>("OnPointerClick", underPointer,
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (data_.dragging) {
        Send<IEndDragHandler>("OnEndDrag", data_.pointerDrag.Get(),
                              [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    // Cleared last so that OnPointerUp and OnEndDrag still see a drag in progress.
    data_.dragging = false;
}

void EventSystem::Scroll(Vec2 position, Vec2 notches) {
    // A separate record, so turning the wheel during a drag leaves the press data alone.
    PointerEventData scroll;
    scroll.position = position;
    scroll.scrollDelta = notches;
    Send<IScrollHandler>("OnScroll", FindHandlerObject<IScrollHandler>(TopmostAt(position)),
                         [&](IScrollHandler& h) { h.OnScroll(scroll); });
}

}  // namespace engine
